#ifndef VENSTERAPPLIKATIEPAAR_H
#define VENSTERAPPLIKATIEPAAR_H

// The main window and the application object together, as the main window
// keeps them.

class MorvikApplikatie;
class MorvikVensterDB;

struct VensterApplikatiePaar
{
    VensterApplikatiePaar(MorvikVensterDB* venster, MorvikApplikatie* applikatie)
        : venster(venster), applikatie(applikatie)
    {
    }

    MorvikVensterDB* venster;
    MorvikApplikatie* applikatie;
};

#endif
