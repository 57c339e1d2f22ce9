#ifndef SQLITE3APP_H
#define SQLITE3APP_H

// The application base of a program that works on one SQLite database at a
// time: the desktop application and the database connection in one object,
// with the commands that need both (new, open and back up a database file)
// and the open stamp that keeps two programs from writing one file.

#include "desktopApp.h"
#include "sqLite3AppBasis.h"

class SQLite3App : public DesktopApp, public SQLite3Basis
{
public:
    SQLite3App(const wxString& applikatieNaam, const wxString& extensie);
    ~SQLite3App() override;

    // Starts the application's work on the database just opened; calls
    // controleerGelijktijdigGebruik first. 0 ready for use.
    virtual int startDatabase() = 0;
    // Ends the application's work on the database. 2 refused.
    virtual int stopDatabase() = 0;

    // 0 created and opened, 1 nothing done, 2 failure.
    int nieuweDB(const wxString& sleutel);
    // 1 nothing done, 2 unusable file, else the result of open.
    int openDB(const wxFileName& bestand, bool alleenLezenVerzoek, const wxString& sleutel);
    // 0 copy made, 1 nothing done, 2 no database or no copy made, 3 the
    // file dialog ended otherwise.
    int backupDB(const wxString& achtervoegsel, bool maakStandaard);
    int backupDBStandaard(bool maakStandaard);
    // What controleerGelijktijdigGebruik and startDatabase answer when the
    // user chose not to open the file: nothing failed, nothing to report.
    static constexpr int NIET_GEOPEND = 4;
    // 0 no conflict, 1 conflict resolved, 2 reopening failed, NIET_GEOPEND
    // cancelled (the file stays open, its stamp untouched).
    int controleerGelijktijdigGebruik();
    // Who else has the open file: nobody; another program that holds it
    // for writing (its hold, or its open stamp where no hold can tell: a
    // program of another computer or of an older version); or nobody but
    // the open stamp of a program of this computer that has ended.
    enum class Gebruik
    {
        vrij,
        ander,
        beeindigd
    };
    // The stamp naming the other program goes to stempel (0 for vrij).
    Gebruik geefGebruik(uint32_t* stempel = nullptr);
    // Whether another program holds the open file for writing (asked also
    // when we opened it read-only).
    bool isInGebruikDoorAnder() { return geefGebruik() == Gebruik::ander; }
    // Clears our own open stamp, or, while another program still holds the
    // file, leaves it marked with a stamp of one that does; then closes.
    void sluit() override;
    void meldWijziging();

    // "Name files (*.ext)|*.ext"
    wxString geefDatabaseWildcard() const;
    // The operating system named by a stamp, "Unknown operating system"
    // for an id this toolkit does not know as one system.
    wxString geefBesturingssysteemNaam(uint32_t stempel) const;

protected:
    uint32_t geefProcesStempel() const override { return geefOpenStempel(); }
    // Told after each change whether a transaction is open.
    virtual void wijzigingGemeld(bool transaktieOpen);

private:
    // Asks to close the open database; false when the user keeps it.
    bool vraagSluitenOpenDB();
    wxString geefStartMap() const;

    // A stamp of this computer's kind for the process.
    uint32_t maakStempel(pid_t proces) const;
    // Whether the program of a stamp may still hold the open file: one of
    // another computer, or one that still runs here.
    bool kanNogHouden(uint32_t stempel) const;

    // The open stamp of a program without a hold of its own (another
    // computer's, an older version's) that this one took the file over
    // from at its opening: it still has the file until it ends.
    uint32_t overgenomenStempel = 0;
};

#endif
