#include "sqLite3Journaal.h"
#include "sqLite3ByteSlot.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
    using SQLite3ByteSlot::bereik;
    using SQLite3ByteSlot::openLezend;

    // The byte a journal's owner locks: the first byte of the range plus the
    // inode number of its database file. Far past any journal's contents.
    constexpr long long BEGIN = 1LL << 40;
    constexpr long long LENGTE = 1LL << 40;
    const std::string JOURNAAL = "-journal";
    const std::string WAL = "-wal";
    const std::string GEDEELD_GEHEUGEN = "-shm";

    sqlite3_vfs* onderliggend = nullptr;
    sqlite3_vfs laag;

    bool eindigtOp(const char* pad, const std::string& achtervoegsel, std::string& database)
    {
        if (!pad)
            return false;
        const std::string naam(pad);
        if (naam.size() <= achtervoegsel.size() ||
            naam.compare(naam.size() - achtervoegsel.size(), achtervoegsel.size(), achtervoegsel) != 0)
            return false;
        database = naam.substr(0, naam.size() - achtervoegsel.size());
        return true;
    }
    bool isJournaal(const char* pad, std::string& database)
    {
        return eindigtOp(pad, JOURNAAL, database) || eindigtOp(pad, WAL, database);
    }

    // The byte that names the database file now at its path; -1 when none is.
    long long merkVan(const std::string& database)
    {
        struct stat st;
        if (::stat(database.c_str(), &st) != 0)
            return -1;
        return static_cast<long long>(static_cast<unsigned long long>(st.st_ino) % static_cast<unsigned long long>(LENGTE));
    }

    // The byte the journal at the path is held by, a program still at work
    // with it; -1 when no one holds it.
    long long houderVan(const char* journaal)
    {
        const int fd = openLezend(journaal);
        if (fd < 0)
            return -1;
        struct flock vraag = bereik(F_WRLCK, BEGIN, LENGTE);
        const bool vast = ::fcntl(fd, F_OFD_GETLK, &vraag) == 0 && vraag.l_type != F_UNLCK;
        ::close(fd);
        return vast ? static_cast<long long>(vraag.l_start) - BEGIN : -1;
    }

    // Whether the journal at the path is held by a program still working on
    // another database file than the one now at the path beside it.
    bool isVanEenAnderBestand(const char* journaal, const std::string& database)
    {
        const long long houder = houderVan(journaal);
        return houder >= 0 && houder != merkVan(database);
    }

    struct Journaal
    {
        sqlite3_file basis;
        int slot;
        long long merk;
        bool wal;
        dev_t apparaat;
        ino_t inode;
        std::string* pad;
        sqlite3_file* echt() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    Journaal* alsJournaal(sqlite3_file* f) { return reinterpret_cast<Journaal*>(f); }
    sqlite3_file* echt(sqlite3_file* f) { return alsJournaal(f)->echt(); }

    // The journal this thread closed last: SQLite deletes it by its path
    // right after closing it.
    struct Gesloten
    {
        std::string pad;
        dev_t apparaat = 0;
        ino_t inode = 0;
        bool geldig = false;
    };
    thread_local Gesloten gesloten;

    int sluit(sqlite3_file* f)
    {
        Journaal* j = alsJournaal(f);
        const int rc = echt(f)->pMethods ? echt(f)->pMethods->xClose(echt(f)) : SQLITE_OK;
        std::string database;
        if (j->pad && j->wal && j->slot >= 0 && eindigtOp(j->pad->c_str(), WAL, database) && merkVan(database) != j->merk)
        {
            // SQLite leaves the log of a file moved away from its path where
            // it lies: whoever opens the file now at the path would read
            // this file's pages from it. Ours, still at the path, goes.
            struct stat st;
            if (::stat(j->pad->c_str(), &st) == 0 && st.st_dev == j->apparaat && st.st_ino == j->inode)
            {
                ::unlink(j->pad->c_str());
                ::unlink((database + GEDEELD_GEHEUGEN).c_str());
            }
        }
        if (j->pad && !j->wal)
        {
            gesloten.pad = *j->pad;
            gesloten.apparaat = j->apparaat;
            gesloten.inode = j->inode;
            gesloten.geldig = j->slot >= 0;
        }
        delete j->pad;
        j->pad = nullptr;
        if (j->slot >= 0)
            ::close(j->slot);
        j->slot = -1;
        return rc;
    }
    int lees(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return echt(f)->pMethods->xRead(echt(f), b, n, o); }
    int schrijf(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
    {
        return echt(f)->pMethods->xWrite(echt(f), b, n, o);
    }
    int kap(sqlite3_file* f, sqlite3_int64 n) { return echt(f)->pMethods->xTruncate(echt(f), n); }
    int synchroniseer(sqlite3_file* f, int v) { return echt(f)->pMethods->xSync(echt(f), v); }
    int grootte(sqlite3_file* f, sqlite3_int64* n) { return echt(f)->pMethods->xFileSize(echt(f), n); }
    int vergrendel(sqlite3_file* f, int l) { return echt(f)->pMethods->xLock(echt(f), l); }
    int ontgrendel(sqlite3_file* f, int l) { return echt(f)->pMethods->xUnlock(echt(f), l); }
    int gereserveerd(sqlite3_file* f, int* r) { return echt(f)->pMethods->xCheckReservedLock(echt(f), r); }
    int bestuur(sqlite3_file* f, int op, void* a) { return echt(f)->pMethods->xFileControl(echt(f), op, a); }
    int sector(sqlite3_file* f) { return echt(f)->pMethods->xSectorSize(echt(f)); }
    int kenmerken(sqlite3_file* f) { return echt(f)->pMethods->xDeviceCharacteristics(echt(f)); }

    // A journal needs neither shared memory nor mapped reads.
    const sqlite3_io_methods journaalMethoden = {1,       sluit,       lees,    schrijf,  kap,
                                                 synchroniseer, grootte, vergrendel, ontgrendel, gereserveerd,
                                                 bestuur, sector,      kenmerken, nullptr, nullptr,
                                                 nullptr, nullptr,     nullptr,   nullptr};

    int openBestand(sqlite3_vfs*, const char* naam, sqlite3_file* f, int vlaggen, int* uitVlaggen)
    {
        std::string database;
        const bool wal = (vlaggen & SQLITE_OPEN_WAL) && eindigtOp(naam, WAL, database);
        if (!wal && !((vlaggen & SQLITE_OPEN_MAIN_JOURNAL) && eindigtOp(naam, JOURNAAL, database)))
            return onderliggend->xOpen(onderliggend, naam, f, vlaggen, uitVlaggen);

        Journaal* j = alsJournaal(f);
        j->basis.pMethods = nullptr;
        j->slot = -1;
        j->merk = -1;
        j->wal = wal;
        j->pad = nullptr;
        j->echt()->pMethods = nullptr;
        // The journal or log of a program working on a file that this one
        // replaced stays its owner's: ours is a new file at the path, and a
        // log gets shared memory of its own with it. Never written over.
        if ((vlaggen & SQLITE_OPEN_CREATE) && isVanEenAnderBestand(naam, database))
        {
            if (::unlink(naam) != 0 && errno != ENOENT)
                return SQLITE_CANTOPEN;
            if (wal && ::unlink((database + GEDEELD_GEHEUGEN).c_str()) != 0 && errno != ENOENT)
                return SQLITE_CANTOPEN;
        }
        const int rc = onderliggend->xOpen(onderliggend, naam, j->echt(), vlaggen, uitVlaggen);
        if (rc != SQLITE_OK)
            return rc;
        j->basis.pMethods = &journaalMethoden;
        j->pad = new std::string(naam);
        // Only a journal opened for writing is held: a look whether a journal
        // is hot must never make it look held to another program.
        if (!(vlaggen & SQLITE_OPEN_READWRITE))
            return SQLITE_OK;
        // Held, on a handle of our own, for the database file it belongs to.
        const long long merk = merkVan(database);
        j->merk = merk;
        struct stat st;
        j->slot = openLezend(naam);
        if (j->slot >= 0 && merk >= 0 && ::fstat(j->slot, &st) == 0)
        {
            j->apparaat = st.st_dev;
            j->inode = st.st_ino;
            struct flock slot = bereik(F_RDLCK, BEGIN + merk, 1);
            int gelukt;
            do
                gelukt = ::fcntl(j->slot, F_OFD_SETLK, &slot);
            while (gelukt != 0 && errno == EINTR);
            if (gelukt == 0)
                return SQLITE_OK;
        }
        if (j->slot >= 0)
            ::close(j->slot);
        j->slot = -1;
        return SQLITE_OK;
    }

    int verwijder(sqlite3_vfs*, const char* naam, int sync)
    {
        if (gesloten.geldig && naam && gesloten.pad == naam)
        {
            gesloten.geldig = false;
            // Another journal at the path than the one we closed belongs to
            // another program's work: it stays. Ours gone from the path
            // (the file it belonged to was replaced) leaves nothing to do.
            struct stat st;
            if (::stat(naam, &st) != 0)
                return errno == ENOENT ? SQLITE_OK : onderliggend->xDelete(onderliggend, naam, sync);
            if (st.st_dev != gesloten.apparaat || st.st_ino != gesloten.inode)
                return SQLITE_OK;
        }
        return onderliggend->xDelete(onderliggend, naam, sync);
    }

    int bestaat(sqlite3_vfs*, const char* naam, int vlaggen, int* uit)
    {
        const int rc = onderliggend->xAccess(onderliggend, naam, vlaggen, uit);
        std::string database;
        // Not a hot journal of this file: another file's, its owner at work.
        // A rollback journal someone holds is never hot, whichever file asks:
        // its owner is at work on it (the same file's owner holds the file's
        // own lock too). A program whose file was replaced has no other way
        // to tell that the journal at the path is not its file's.
        if (rc == SQLITE_OK && *uit && vlaggen == SQLITE_ACCESS_EXISTS && isJournaal(naam, database) &&
            (eindigtOp(naam, JOURNAAL, database) ? houderVan(naam) >= 0 : isVanEenAnderBestand(naam, database)))
            *uit = 0;
        return rc;
    }
}

void SQLite3Journaal::installeer()
{
    static std::once_flag eenmaal;
    std::call_once(eenmaal, [] {
        sqlite3_initialize();
        onderliggend = sqlite3_vfs_find(nullptr);
        if (!onderliggend)
            return;
        laag = *onderliggend;
        laag.zName = "morvik-journaal";
        laag.szOsFile = static_cast<int>(sizeof(Journaal)) + onderliggend->szOsFile;
        laag.xOpen = openBestand;
        laag.xDelete = verwijder;
        laag.xAccess = bestaat;
        sqlite3_vfs_register(&laag, 1);
    });
}

namespace
{
    // At start-up, before any connection and before any other layer is put
    // over the system's VFS: the layer is always the one right over it.
    [[maybe_unused]] const bool geinstalleerd = (SQLite3Journaal::installeer(), true);
}
