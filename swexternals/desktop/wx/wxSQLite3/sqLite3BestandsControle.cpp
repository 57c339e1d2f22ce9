#include "sqLite3BestandsControle.h"

#include <wx/filename.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

namespace
{
    // What the checking thread and the caller share.
    struct Gedeeld
    {
        std::mutex slot;
        std::condition_variable klaarSignaal;
        bool klaar = false;
        // Set while the connection is open, for the caller's interrupt.
        sqlite3* verbinding = nullptr;
        long draad = 0;
        bool gezond = false;
        bool vergrendeld = false;
        std::string schade;
    };

    void controleerInDraad(Gedeeld& gedeeld, const std::string& pad)
    {
        sqlite3* db = nullptr;
        std::string schade;
        bool gezond = false;
        bool vergrendeld = false;
        // Never a URI: the path is a path.
        int rc = sqlite3_open_v2(pad.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        if (rc == SQLITE_OK)
        {
            {
                std::lock_guard<std::mutex> wacht(gedeeld.slot);
                gedeeld.verbinding = db;
                gedeeld.draad = static_cast<long>(::syscall(SYS_gettid));
            }
            sqlite3_exec(db, "pragma trusted_schema=off", nullptr, nullptr, nullptr);
            sqlite3_stmt* stap = nullptr;
            rc = sqlite3_prepare_v2(db, "pragma quick_check(1)", -1, &stap, nullptr);
            if (rc == SQLITE_OK)
                rc = sqlite3_step(stap);
            if (rc == SQLITE_ROW)
            {
                const unsigned char* tekst = sqlite3_column_text(stap, 0);
                gezond = tekst && std::string(reinterpret_cast<const char*>(tekst)) == "ok";
                if (!gezond)
                    schade = sqlite3_errstr(SQLITE_CORRUPT);
            }
            else
            {
                schade = sqlite3_errmsg(db);
                vergrendeld = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
            }
            sqlite3_finalize(stap);
            std::lock_guard<std::mutex> wacht(gedeeld.slot);
            gedeeld.verbinding = nullptr;
        }
        else
            schade = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);

        std::lock_guard<std::mutex> wacht(gedeeld.slot);
        gedeeld.gezond = gezond;
        gedeeld.vergrendeld = vergrendeld;
        gedeeld.schade = schade;
        gedeeld.klaar = true;
        gedeeld.klaarSignaal.notify_all();
    }

    // The bytes a thread of this process has read so far (its read calls,
    // from the system's cache or not); 0 when the system does not say.
    long long gelezenDoor(long draad)
    {
        if (draad == 0)
            return 0;
        const std::string pad = "/proc/self/task/" + std::to_string(draad) + "/io";
        FILE* bestand = std::fopen(pad.c_str(), "r");
        if (!bestand)
            return 0;
        long long gelezen = 0;
        char regel[128];
        while (std::fgets(regel, sizeof regel, bestand))
            if (std::sscanf(regel, "rchar: %lld", &gelezen) == 1)
                break;
        std::fclose(bestand);
        return gelezen;
    }
}

SQLite3BestandsControle::Uitkomst SQLite3BestandsControle::controleer(const wxString& pad, SQLite3Voortgang* voortgang,
                                                                     wxString& schade)
{
    const wxULongLong grootte = wxFileName::GetSize(pad);
    const long long verwacht = verwachteBytes(grootte == wxInvalidSize ? 0 : static_cast<long long>(grootte.GetValue()));
    // The thread is always joined before this returns.
    auto gedeeld = std::make_shared<Gedeeld>();
    const std::string pad8(pad.utf8_str());
    std::thread draad;
    try
    {
        draad = std::thread([gedeeld, pad8] { controleerInDraad(*gedeeld, pad8); });
    }
    catch (const std::system_error&)
    {
        // No thread to be had: checked here, without progress or Cancel.
        controleerInDraad(*gedeeld, pad8);
    }

    bool gestopt = false;
    for (;;)
    {
        long draadId = 0;
        {
            std::unique_lock<std::mutex> wacht(gedeeld->slot);
            draadId = gedeeld->draad;
        }
        if (voortgang && !gestopt)
        {
            // Never the end before the end: the expected amount is a guess.
            const long long gelezen = std::max(0LL, std::min(gelezenDoor(draadId), verwacht - 1));
            if (!voortgang->werkBij(gelezen, verwacht))
            {
                gestopt = true;
                std::lock_guard<std::mutex> wacht(gedeeld->slot);
                if (gedeeld->verbinding)
                    sqlite3_interrupt(gedeeld->verbinding);
            }
        }
        std::unique_lock<std::mutex> wacht(gedeeld->slot);
        // A stopped check ends at SQLite's next look at its interrupt flag;
        // one stopped before it opened ends after the open.
        if (gestopt && gedeeld->verbinding)
            sqlite3_interrupt(gedeeld->verbinding);
        if (gedeeld->klaarSignaal.wait_for(wacht, std::chrono::milliseconds(50), [&] { return gedeeld->klaar; }))
            break;
    }
    if (draad.joinable())
        draad.join();

    // The user's word stands even when the check had just ended.
    if (gestopt)
        return Uitkomst::Gestopt;
    if (voortgang)
        voortgang->werkBij(verwacht, verwacht);
    if (gedeeld->gezond)
        return Uitkomst::Gezond;
    schade = wxString::FromUTF8(gedeeld->schade.c_str());
    return gedeeld->vergrendeld ? Uitkomst::Vergrendeld : Uitkomst::Beschadigd;
}
