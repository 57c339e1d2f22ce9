#ifndef MORVIKDEMO_H
#define MORVIKDEMO_H

// Builds the demonstration database: a new database in memory, started in
// the main window, with three example collections (electronic parts, plant
// seeds, books) and two example projects drawing on them. Everything it
// stores is compiled into the program.

#include <functional>

class MorvikApplikatie;
class MorvikVensterDB;

class MorvikDemo
{
public:
    // The window may be null: the demo then starts the database on the
    // application alone (tests, and a start without a window).
    MorvikDemo(MorvikVensterDB* venster, MorvikApplikatie* applikatie);

    // 0 built; 2 when the memory database can't be made or a builder
    // fails; otherwise the start routine's own non-zero result.
    int startDemo();
    // One collection with its items: 0 or 2.
    int maakOnderdelenVerzameling();
    int maakZadenVerzameling();
    int maakBoekenVerzameling();
    // Both projects with their lines: 0 or 2.
    int maakProjekten();

    // When set, runs in place of the start routine on the new memory
    // database and gives its result.
    std::function<int()> startHaak;

private:
    int start();

    MorvikVensterDB* venster;
    MorvikApplikatie* applikatie;
};

#endif
