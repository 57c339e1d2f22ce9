// The grid's web server and its query page: starting and stopping, the
// web root, and one web query, which switches the current collection, the
// table and the sort for its run and puts them back before it returns. It
// all runs on the GUI thread; the page's HTML is then written by the
// connection thread from the records read here (or, for picture columns,
// the cell texts made here).

#include "morvikgrid.h"

#include "desktopFunkties.h"
#include "desktopHTML.h"
#include "desktopLog.h"
#include "httpLog.h"
#include "morvikAfbeeldingRenderer.h"
#include "morvikSchema.h"
#include "morvikKomponentLezer.h"
#include "morvikWebServer.h"
#include "morvikbase.h"

#include <wx/busyinfo.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/mstream.h>
#include <wx/utils.h>

#include <cerrno>
#include <functional>
#include <string_view>
#include <cstring>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <spawn.h>
#include <string>
#include <thread>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
    const wxString PAGINA_NAAM = wxString::FromUTF8(MorvikHTTPServer::PAGINA_NAAM);
    const wxString AFBEELDING_MAP = wxS("morvikhttpquery_Images");

    std::string alsUtf8(const wxString& tekst)
    {
        const wxScopedCharBuffer b = tekst.utf8_str();
        return std::string(b.data(), b.length());
    }

    wxString kolomKeuze(int kolom)
    {
        return wxString::Format(wxS("kol%d"), kolom);
    }

    // A JavaScript string literal of a text: nothing in it can end the
    // literal or the script element.
    wxString alsScriptTekst(const wxString& tekst)
    {
        wxString uit = wxS("\"");
        for (wxUniChar c : tekst)
        {
            switch (c.GetValue())
            {
            case '\\': uit += wxS("\\\\"); break;
            case '"': uit += wxS("\\\""); break;
            case '\n': uit += wxS("\\n"); break;
            case '\r': uit += wxS("\\r"); break;
            case '<': uit += wxS("\\u003c"); break;
            case '>': uit += wxS("\\u003e"); break;
            case '&': uit += wxS("\\u0026"); break;
            default: uit += c; break;
            }
        }
        return uit + wxS("\"");
    }

    // A 32 x 32 icon of our own: a blue square with a white grid.
    std::string maakIkoon()
    {
        const int maat = 32;
        std::string ico;
        auto woord = [&](unsigned w) { ico += char(w & 0xFF); ico += char((w >> 8) & 0xFF); };
        auto dwoord = [&](unsigned w) { woord(w & 0xFFFF); woord(w >> 16); };
        const unsigned pixels = maat * maat * 4, masker = maat * 4;
        const unsigned lengte = 40 + pixels + masker;
        woord(0); woord(1); woord(1);
        ico += char(maat); ico += char(maat); ico += char(0); ico += char(0);
        woord(1); woord(32); dwoord(lengte); dwoord(22);
        dwoord(40); dwoord(maat); dwoord(maat * 2); woord(1); woord(32);
        dwoord(0); dwoord(pixels + masker); dwoord(0); dwoord(0); dwoord(0); dwoord(0);
        for (int y = 0; y < maat; ++y)
            for (int x = 0; x < maat; ++x)
            {
                const bool lijn = (x > 3 && x < 28 && y > 3 && y < 28) && (x % 8 == 4 || y % 8 == 4);
                const bool rand = x < 2 || y < 2 || x > 29 || y > 29;
                ico += char(lijn ? 0xFF : rand ? 0x80 : 0xD0); // B
                ico += char(lijn ? 0xFF : rand ? 0x30 : 0x70); // G
                ico += char(lijn ? 0xFF : rand ? 0x10 : 0x20); // R
                ico += char(0xFF);
            }
        ico.append(masker, '\0');
        return ico;
    }

    bool isEigenMap(const wxString& pad)
    {
        struct stat st;
        const wxCharBuffer naam = pad.fn_str();
        return naam.data() && ::lstat(naam.data(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
               && (st.st_mode & 0077) == 0;
    }

    // A file made only when it is not there; never through a link.
    void schrijfNieuwBestand(const wxString& pad, const std::string& inhoud)
    {
        const wxCharBuffer naam = pad.fn_str();
        if (!naam.data())
            return;
        const int fd = ::open(naam.data(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        size_t gedaan = 0;
        while (gedaan < inhoud.size())
        {
            const ssize_t n = ::write(fd, inhoud.data() + gedaan, inhoud.size() - gedaan);
            if (n <= 0)
                break;
            gedaan += static_cast<size_t>(n);
        }
        ::close(fd);
    }

    // A file in place of the last one, in one step: a reader of the web
    // root never sees half of it.
    void vervangBestand(const wxString& pad, const std::string& inhoud)
    {
        const std::string doel = alsUtf8(pad);
        std::string sjabloon = doel + ".XXXXXX";
        std::vector<char> naam(sjabloon.begin(), sjabloon.end());
        naam.push_back('\0');
        const int fd = ::mkstemp(naam.data());
        if (fd < 0)
            return;
        bool goed = true;
        size_t gedaan = 0;
        while (goed && gedaan < inhoud.size())
        {
            const ssize_t n = ::write(fd, inhoud.data() + gedaan, inhoud.size() - gedaan);
            goed = n > 0;
            if (goed)
                gedaan += static_cast<size_t>(n);
        }
        if (::close(fd) != 0)
            goed = false;
        if (!goed || ::rename(naam.data(), doel.c_str()) != 0)
            ::unlink(naam.data());
    }

    int verwijderEen(const char* pad, const struct stat*, int soort, struct FTW*)
    {
        return (soort == FTW_DP ? ::rmdir(pad) : ::unlink(pad)) == 0 || errno == ENOENT ? 0 : -1;
    }

    // A folder with all it holds, never following a link out of it.
    bool verwijderBoom(const std::string& pad)
    {
        return ::nftw(pad.c_str(), verwijderEen, 16, FTW_DEPTH | FTW_PHYS) == 0;
    }

    const char* const WEBROOT_VOORVOEGSEL = "MorvikHTTP_";

    // A web root taken out of the way at once and removed by a child of
    // its own: unlinking thousands of pictures takes seconds, which must
    // not hold up a stop. The new name keeps the prefix, so that a start's
    // clean-up removes what an interrupted removal leaves.
    void verwijderBoomOpAchtergrond(const std::string& pad)
    {
        static unsigned volgnummer = 0;
        const std::string weg = pad.substr(0, pad.rfind('/') + 1) + WEBROOT_VOORVOEGSEL + "weg_"
                                + std::to_string(::getpid()) + "_" + std::to_string(++volgnummer);
        if (::rename(pad.c_str(), weg.c_str()) != 0)
        {
            verwijderBoom(pad);
            return;
        }
        posix_spawn_file_actions_t acties;
        posix_spawn_file_actions_init(&acties);
        for (int fd : {0, 1, 2})
            posix_spawn_file_actions_addopen(&acties, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
        std::string rm = "rm", r = "-r", f = "-f", einde = "--", doel = weg;
        char* argumenten[] = {rm.data(), r.data(), f.data(), einde.data(), doel.data(), nullptr};
        pid_t kind = -1;
        const bool gestart = ::posix_spawn(&kind, "/bin/rm", &acties, nullptr, argumenten, environ) == 0;
        posix_spawn_file_actions_destroy(&acties);
        if (!gestart)
        {
            verwijderBoom(weg);
            return;
        }
        // Reaped when it ends; a program that ends first leaves it to finish.
        std::thread([kind] { ::waitpid(kind, nullptr, 0); }).detach();
    }

    // Web roots that a program which did not stop left behind: a running
    // server holds a lock on its own, so one that can be locked is stale.
    void ruimVerlatenWebRootsOp(const wxString& basis)
    {
        const std::string map = alsUtf8(basis);
        DIR* d = ::opendir(map.c_str());
        if (d == nullptr)
            return;
        std::vector<std::string> weg;
        while (dirent* e = ::readdir(d))
        {
            if (std::strncmp(e->d_name, WEBROOT_VOORVOEGSEL, std::strlen(WEBROOT_VOORVOEGSEL)) != 0)
                continue;
            const std::string pad = map + "/" + e->d_name;
            if (!isEigenMap(wxString::FromUTF8(pad.c_str())))
                continue;
            const int fd = ::open(pad.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0)
                continue;
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
                weg.push_back(pad);
            ::close(fd);
        }
        ::closedir(d);
        for (const std::string& pad : weg)
            verwijderBoom(pad);
    }

    // The picture files of the page are named by the program: collection
    // number, the item's key within it (name and package, hashed), a
    // digest of the stored picture's bytes and the kind. Item text never
    // reaches a file name, items of one name in other packages or
    // collections keep their own pictures, and a picture changed or
    // deleted gets a file of its own at once, whenever it changed.
    wxString webAfbeeldingNaam(const Komponent& k, int kolom, const wxMemoryBuffer& opgeslagen)
    {
        int nummer = 0;
        MorvikSchema::isVerzamelingTabelNaam(k.verzameling, &nummer);
        uint64_t h = 1469598103934665603ULL; // FNV-1a
        auto meng = [&h](const std::string& tekst) {
            for (unsigned char c : tekst)
            {
                h ^= c;
                h *= 1099511628211ULL;
            }
            h ^= 0xFF; // the separator: "ab"+"c" is not "a"+"bc"
            h *= 1099511628211ULL;
        };
        meng(alsUtf8(k.naam));
        meng(alsUtf8(k.verpakking));
        // The bytes with their length: no picture (none stored) is one
        // digest, the placeholder's.
        const std::string_view bytes(static_cast<const char*>(opgeslagen.GetData()), opgeslagen.GetDataLen());
        const uint64_t inhoud = std::hash<std::string_view>()(bytes) ^ (static_cast<uint64_t>(bytes.size()) * 0x9E3779B97F4A7C15ULL);
        return wxString::Format(wxS("k%d_%016llx_%016llx_%s.png"), nummer, static_cast<unsigned long long>(h),
                                static_cast<unsigned long long>(inhoud), kolom == 3 ? wxS("afb") : wxS("str"));
    }

    // Puts back what a web query switched, also when a step throws.
    struct WebHerstel
    {
        std::function<void()> werk;
        ~WebHerstel() { werk(); }
    };
}

wxString MorvikGridBasis::maakWebRoot(const ZembrelDesktopIPv4Socket& adres, int* slot)
{
    wxString naam = adres.geefAdresTekst(true);
    naam.Replace(wxS("."), wxS("_"));
    naam.Replace(wxS(":"), wxS("_"));
    // The user's runtime folder, never the shared temporary one.
    wxString basis;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && isEigenMap(wxString::FromUTF8(runtime)))
        basis = wxString::FromUTF8(runtime);
    else
    {
        basis = wxFileName::GetTempDir() + wxS("/Morvik-") + wxGetUserId();
        const wxCharBuffer b = basis.fn_str();
        if (!b.data() || (::mkdir(b.data(), 0700) != 0 && errno != EEXIST) || !isEigenMap(basis))
            return wxString();
    }
    ruimVerlatenWebRootsOp(basis);
    const wxString map = basis + wxS("/") + WEBROOT_VOORVOEGSEL + naam;
    const wxCharBuffer pad = map.fn_str();
    if (!pad.data() || (::mkdir(pad.data(), 0700) != 0 && errno != EEXIST))
        return wxString();
    // Only a folder that is ours and closed to others: anybody else's
    // file in it would be served.
    if (!isEigenMap(map))
    {
        DLOG_FOUT("MorvikGridBasis::startStopHTTPServer")
            ("%s", _("The folder of the HTTP server is not a private folder of this user:") + wxS(" ") + map);
        return wxString();
    }
    if (slot != nullptr)
    {
        // Held while the server runs: the next start's clean-up passes it by.
        *slot = ::open(pad.data(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (*slot < 0 || ::flock(*slot, LOCK_EX | LOCK_NB) != 0)
        {
            if (*slot >= 0)
                ::close(*slot);
            *slot = -1;
            DLOG_FOUT("MorvikGridBasis::startStopHTTPServer")
                ("%s", _("The folder of the HTTP server is in use by another server:") + wxS(" ") + map);
            return wxString();
        }
    }
    return map;
}

void MorvikGridBasis::verwijderWebRoot()
{
    // Page and pictures go with the server: nothing of the database stays
    // behind in the runtime folder.
    if (!webRoot.empty() && webRootSlot >= 0)
        verwijderBoomOpAchtergrond(alsUtf8(webRoot));
    if (webRootSlot >= 0)
        ::close(webRootSlot);
    webRootSlot = -1;
    webRoot.clear();
}

void MorvikGridBasis::ruimHTTPServerOp()
{
    delete httpServer;
    httpServer = nullptr;
    verwijderWebRoot();
}

int32_t MorvikGridBasis::geefHTTPServerStatus() const
{
    return httpServer && httpServer->status.isAan() ? 1 : 0;
}

int MorvikGridBasis::startStopStandaardHTTPServer(int32_t start)
{
    static const ZembrelDesktopIPv4Socket standaard(wxS("127.0.0.1"), 2069);
    return startStopHTTPServer(start, standaard);
}

int MorvikGridBasis::startStopHTTPServer(int32_t start, const ZembrelDesktopIPv4Socket& adres)
{
    if (start == 0)
    {
        wxBusyCursor bezig;
        const bool gestopt = httpServer && httpServer->Stop();
        verwijderWebRoot();
        return gestopt ? 0 : 2;
    }

    // No busy window without a screen anybody looks at.
    std::unique_ptr<wxBusyInfo> bezig;
    if (!applikatie->isTerminalModus())
        bezig = std::make_unique<wxBusyInfo>(_("The HTTP server is starting up, please wait."));

    if (!httpServer)
        httpServer = new MorvikHTTPServer(this);
    // A second start listens on the new address only.
    httpServer->Stop();
    verwijderWebRoot();

    // Listening first: the web root is named after the port the system gave.
    HttpServerConfig instellingen;
    if (!httpServer->Start(adres, instellingen))
        return 2;
    const ZembrelDesktopIPv4Socket gekregen(adres.geefAdresTekst(false), httpServer->geefPoort());
    int slot = -1;
    const wxString map = maakWebRoot(gekregen, &slot);
    if (map.empty())
    {
        httpServer->Stop();
        return 2;
    }
    httpServer->zetConfig(HttpServerConfig(wxFileName(map, PAGINA_NAAM)));

    // The address as listened on: port 0 becomes the port the system gave.
    httpServerAdres = gekregen;
    webRoot = map;
    webRootSlot = slot;
    // The address itself: a reverse lookup could block the GUI.
    httpHostTekst = httpServerAdres.geefAdresTekst(true);

    schrijfNieuwBestand(webRoot + wxS("/favicon.ico"), maakIkoon());
    // The page a plain GET gets: the empty form over the current
    // collection, no rows. No request ever rewrites it.
    MorvikQueryGegevens gegevens;
    if (modus == 0 && database && database->isOpen() && applikatie->isVerzamelingGekozen()
        && maakQueryPagina(wxString(), wxArrayString(), wxString(), gegevens, true) == 200)
        vervangBestand(webRoot + wxS("/") + PAGINA_NAAM, gegevens.maakPagina());
    return 0;
}

bool MorvikGridBasis::isKolomZichtbaar(int kolom) const
{
    return webKolommen.Index(kolomKeuze(kolom), true) != wxNOT_FOUND;
}

int MorvikGridBasis::query(const MorvikWebVraag& vraag, MorvikQueryGegevens& gegevens, MorvikWebLezing* lezing)
{
    wxArrayString kolommen;
    for (const std::string& k : vraag.kolommen)
        kolommen.Add(wxString::FromUTF8(k.data(), k.size()));
    // Without a sort key the choice is unreadable, as an empty one.
    const wxString sortering = vraag.heeftSortering ? wxString::FromUTF8(vraag.sortering.data(), vraag.sortering.size())
                                                    : wxString();
    return query(wxString::FromUTF8(vraag.zoekterm.data(), vraag.zoekterm.size()),
                 wxString::FromUTF8(vraag.verzameling.data(), vraag.verzameling.size()), kolommen, sortering, 1,
                 gegevens, lezing);
}

int MorvikGridBasis::query(const wxString& zoekterm, const wxString& verzamelingKeuze, const wxArrayString& kolommen,
                           const wxString& sorteerKeuze, int32_t vanWeb, MorvikQueryGegevens& gegevens,
                           MorvikWebLezing* lezing)
{
    wxCriticalSectionLocker slot(querySlot);
    // A project view would run the item search on the project's columns.
    if (modus != 0 || !database || !database->isOpen() || !applikatie->isVerzamelingGekozen())
        return 503;

    const wxString vorigeVerzameling = applikatie->geefHuidigeVerzamelingNaam();
    const wxString vorigeTabel = tabelNaam;
    const int32_t vorigeKolom = sorteerKolom;
    const int32_t vorigeVorigeKolom = vorigeSorteerKolom;
    const wxString vorigeKolomNaam = sorteerKolomNaam;
    const wxString vorigeVorigeKolomNaam = vorigeSorteerKolomNaam;
    const int32_t vorigeRichting = sorteerRichting;
    WebHerstel herstel{[&] {
        sorteerKolom = vorigeKolom;
        vorigeSorteerKolom = vorigeVorigeKolom;
        sorteerKolomNaam = vorigeKolomNaam;
        vorigeSorteerKolomNaam = vorigeVorigeKolomNaam;
        sorteerRichting = vorigeRichting;
        tabelNaam = vorigeTabel;
        if (applikatie->geefHuidigeVerzamelingNaam() != vorigeVerzameling)
        {
            if (vorigeVerzameling == MorvikSchema::alleKompTabellen)
                applikatie->kiesAlleVerzamelingen();
            else
                applikatie->selecteerVerzameling(0, vorigeVerzameling);
        }
    }};

    // Only a label the database has, matched exactly.
    const bool alle = verzamelingKeuze == wxS("avz");
    if (alle)
        applikatie->kiesAlleVerzamelingen();
    else if (!verzamelingKeuze.empty()
             && applikatie->geefVerzamelingLabels(1, wxEmptyString).Index(verzamelingKeuze, true) != wxNOT_FOUND)
        applikatie->selecteerVerzameling(1, verzamelingKeuze);
    tabelNaam = applikatie->geefHuidigeVerzamelingZicht();

    if (vanWeb != 0)
    {
        // "kol<n>": the first three characters are not compared; the rest
        // must be a column of this view. Without one the rows come as the
        // view holds them; one that can't be read is the client's problem
        // (the log's, never the user's) and gets the same.
        const wxString getal = sorteerKeuze.Mid(3);
        unsigned long kolom = 0;
        const bool gelezen = !getal.empty() && getal.length() <= 2 && getal.IsNumber() && !getal.Contains(wxS("-"))
                             && !getal.Contains(wxS("+")) && getal.ToULong(&kolom, 10)
                             && kolom < static_cast<unsigned long>(VERZAMELING_KOLOMMEN);
        if (gelezen)
        {
            if (kolom == 0 && !alle)
                kolom = 1;
            kiesSorteerKolom(static_cast<int32_t>(kolom), false);
            sorteerRichting = 1;
        }
        else
        {
            if (!sorteerKeuze.empty())
                DLOG_FOUT("MorvikGridBasis::query")("%s", _("HTML GET parsing failed. Who is meddling with the URL?"));
            sorteerKolom = -1; // no order clause
        }
    }

    if (lezing != nullptr)
    {
        // The statement names the request's view and sort, so it reads
        // them whatever the grid shows by the time it is read. Picture
        // cells are made afterwards, a slice at a time as well.
        lezing->rijen = std::make_shared<KomponentLijst>();
        lezing->lezer = std::make_unique<MorvikKomponentLezer>(*applikatie);
        if (modus == 0 && magZoeken())
        {
            const wxString sql = maakQuerySql(maakZoekVoorwaarde(zoekterm));
            if (lezing->lezer->open(sql, *lezing->rijen, wxEmptyString) != 0)
                DLOG_FOUT("MorvikGridBasis::query")("%s", _("Error querying the database!"));
        }
        return maakQueryPagina(zoekterm, kolommen, sorteerKeuze, gegevens, true);
    }

    query(zoekterm, true);
    // The page is made before the sort is put back: its choice list shows
    // the request's sort.
    const int kode = maakQueryPagina(zoekterm, kolommen, sorteerKeuze, gegevens);
    return kode;
}

int MorvikGridBasis::maakQueryPagina(const wxString& zoekterm, const wxArrayString& kolommen,
                                     const wxString& sorteerKeuze, MorvikQueryGegevens& gegevens, bool rijenLater)
{
    if (modus != 0)
        return 503;
    // Only the grid's own column choices.
    wxArrayString geldig;
    for (const wxString& k : kolommen)
        for (int i = 0; i < VERZAMELING_KOLOMMEN; ++i)
            if (k == kolomKeuze(i) && geldig.Index(k, true) == wxNOT_FOUND)
                geldig.Add(k);
    const Verzameling verzameling = applikatie->geefVerzameling(1, wxEmptyString, false);
    if (rijenLater)
    {
        // Head and foot now; the rows become the records once read.
        schrijfQueryPagina(verzameling, KomponentLijst(), zoekterm, geldig, sorteerKeuze, gegevens);
        return 200;
    }
    schrijfQueryPagina(verzameling, webKomponentRijen, zoekterm, geldig, sorteerKeuze, gegevens);
    // Without pictures the connection makes the cell texts from the records
    // themselves: the GUI thread only read them.
    if (gegevens.cellen.empty())
        gegevens.records = std::make_shared<const KomponentLijst>(std::move(webKomponentRijen));
    return 200;
}

void MorvikGridBasis::schrijfQueryPagina(const Verzameling& verzameling, const KomponentLijst& rijen,
                                         const wxString& zoekterm, const wxArrayString& kolommen,
                                         const wxString& sorteerKeuze, MorvikQueryGegevens& gegevens)
{
    using H = ZembrelDesktopHTML;
    const bool alle = applikatie->zijnAlleVerzamelingenGekozen();
    const wxString label = alle ? wxString(_("All collections combined")) : verzameling.label;
    // The titles of the collection whose rows the page shows (its type's
    // field names, its currency), not those of the one the window shows.
    wxArrayString titels = kolomTitels;
    const wxString soortNaam = alle ? applikatie->maakAlleVerzamelingenRecord().soort : verzameling.soort;
    vulVerzamelingKolomTitels(titels, applikatie->geefToepassingSoort(soortNaam, 1),
                              applikatie->geefValutaSymbool(wxEmptyString));
    wxString p;
    // ---- Head, style, top of the page.
    p << H::maakKop(_("Query for collection named :") + wxS(" ") + label);
    p << H::maakTag(wxS("style type=\"text/css\""))
      << wxS("#queryresultaten {color: blue; height: 80%; overflow-y: auto; }\n#invoerveld {color: red; "
             "overflow-y: visible; }\n\n#hoofdsektie { display: -webkit-flex; display: flex; }\n")
      << H::maakTag(wxS("/style"));
    p << H::maakTag(wxS("style")) << wxS(".verzamelingtabel th {\nfont-family:Arial,Verdana,sans-serif;\nfont-size:1.5em;\n"
                                         "color:Blue;\nborder:2px solid SlateBlue;\nbackground-color:DodgerBlue;\n}\n")
      << H::maakTag(wxS("/style"));
    p << H::maakTag(wxS("style")) << wxS(".verzamelingtabel td {\nfont-family:Arial,Verdana,sans-serif;\n"
                                         "font-size:0.5em;\nborder:1px solid SlateBlue;\ncolor:Black;\n}\n")
      << H::maakTag(wxS("/style"));
    p << kopEinde << bodyBegin;
    p << wxS("<link rel=\"shortcut icon\" href=\"favicon.ico\" type=\"image/x-icon\">\n");
    p << wxS("<section id=\"hoofdsektie\">\n<div style=\"text-align: center;\">\n\n");
    p << H::maakTitel(1, _("Morvik HTTP Server running on") + wxS(" ") + httpHostTekst);
    p << H::maakTitel(3, _("You are connected. Execute queries using the form below."));
    p << wxS("\n<section id=\"invoerveld\">\n");
    p << wxS(" <script>\n\"use strict\";\nfunction controleerKolomIngave() {\n"
             "  var vinken = document.getElementsByName(\"toonKolomVelden\");\n  var aantal = 0;\n"
             "  for (var i = 0; i < vinken.length; i++) {\n    if (vinken[i].checked) {\n      aantal++;\n    }\n  }\n"
             "  if (aantal === 0) {\n    alert(")
      << alsScriptTekst(_("You must select at least one column for display."))
      << wxS(");\n    return false;\n  }\n}\nfunction schakelVinken(stand) {\n"
             "  var vinken = document.getElementsByName(\"toonKolomVelden\");\n"
             "  for (var i = 0; i < vinken.length; i++) {\n    vinken[i].checked = stand;\n  }\n}\n</script>\n");
    p << wxS("<form onsubmit=\"return controleerKolomIngave()\" method=\"get\" enctype=\"text/plain\" "
             "target=\"_parent\">\n<br>\n\n<span></span>\n");

    // ---- The collection choice.
    p << H::maakElement(wxS("i"), _("Select the collection:"));
    wxArrayString waarden, teksten;
    waarden.Add(wxS("avz"));
    teksten.Add(_("All collections combined"));
    const wxArrayString labels = applikatie->geefVerzamelingLabels(1, wxEmptyString);
    int64_t gekozen = -1;
    if (applikatie->zijnAlleVerzamelingenGekozen())
        gekozen = 0;
    for (const wxString& l : labels)
    {
        if (gekozen < 0 && l == verzameling.label)
            gekozen = static_cast<int64_t>(waarden.size());
        waarden.Add(l);
        teksten.Add(l);
    }
    p << H::maakKeuzeLijst(wxS("verzamelingkeuze"), waarden, teksten, wxS("align:center;border:1px solid blue"), gekozen);

    // ---- The column section.
    webKolommen = kolommen;
    wxString sektie = H::maakElementMetOpmaak(wxS("legend"), wxS("<br>") + H::maskeer(_("Display these columns:")));
    sektie << wxS("<br>");
    for (size_t i = 0; i < titels.size(); ++i)
    {
        const wxString keuze = kolomKeuze(static_cast<int>(i));
        const bool aan = webKolommen.Index(keuze, true) != wxNOT_FOUND;
        sektie << wxS("<input type=\"checkbox\" value=") << H::citeer(keuze) << (aan ? wxS(" checked") : wxS(""))
               << wxS(" name=\"toonKolomVelden\" id=") << H::citeer(keuze) << wxS(">\n<label for=")
               << H::citeer(keuze) << wxS(">") << H::maskeer(zonderSorteerPijl(titels[i])) << wxS("</label>");
        if (i > 0 && i % 4 == 0)
            sektie << wxS("<br>\n");
    }
    sektie << wxS("<br><br>\n");
    sektie << H::maakInvoerElement(wxString(), wxS("uitknop"), 1, 0, wxS("text-align:center;border:1px solid deepskyblue"),
                                   _("Turn all columns off"), wxString(), wxString(), wxS("schakelVinken(false);"));
    sektie << H::maakInvoerElement(wxString(), wxS("aanknop"), 1, 0, wxS("text-align:center;border:1px solid orangered"),
                                   _("Turn all columns on"), wxString(), wxString(), wxS("schakelVinken(true);"));
    sektie << wxS("<br>\n");
    p << H::maakElementMetOpmaak(wxS("section"), sektie) << wxS("<br>\n");

    // ---- The sort choice.
    p << H::maakElement(wxS("i"), _("Sort by :"));
    wxArrayString sorteerWaarden, sorteerTeksten;
    int64_t sorteerIndex = -1;
    for (size_t i = 0; i < titels.size(); ++i)
    {
        const wxString keuze = kolomKeuze(static_cast<int>(i));
        if (keuze == sorteerKeuze)
            sorteerIndex = static_cast<int64_t>(i);
        sorteerWaarden.Add(keuze);
        sorteerTeksten.Add(zonderSorteerPijl(titels[i]));
    }
    p << H::maakKeuzeLijst(wxS("sorteerkeuze"), sorteerWaarden, sorteerTeksten, wxS("align:center;border:1px solid blue"),
                           sorteerIndex);
    p << wxS("<br><br>\n");

    // ---- The query term.
    p << H::maakElement(wxS("i"), _("The query term :"));
    p << H::maakInvoerElement(wxS("zoekveld"), wxS("zoekveld"), 1, 18, wxS("text-align:center;border:1px solid deepskyblue"),
                              zoekterm, wxString(), wxS("size=\"24\" maxlength=\"32\""), wxString());
    p << wxS("<br><br>\n");

    // ---- The form's end.
    p << wxS("\n");
    p << H::maakInvoerElement(wxS("maakschoon"), wxString(), 1, 14, wxS("text-align:center;border:1px solid red"),
                              _("Clear"), wxString(), wxString(), wxString());
    p << H::maakInvoerElement(wxS("voerin"), wxString(), 1, 16, wxS("text-align:center;border:1px solid red"),
                              _("Execute"), wxString(), wxString(), wxString());
    p << wxS("</form>\n</section>\n\n<hr>\n\n<section id=\"queryresultaten\">\n\n");

    // ---- The result table: headings, then the header row.
    p << wxS("<h1>") << H::maskeer(_("HTML collection output from")) << wxS(" <i>")
      << H::maskeer(_("Morvik inventory management")) << wxS("</i></h1>\n\n");
    p << H::maakTitel(3, _("Exported data from database") + DesktopFunkties::tussenAanhalingstekens(
                                                                applikatie->geefDBNaam(true, false), true)
                             + wxS(":") + DesktopFunkties::tussenAanhalingstekens(label, true) + wxS(".\n"));
    p << H::maakTitel(3, _("Export Date :") + wxS(" ") + wxDateTime::Now().Format(wxS("%x")));
    p << wxS("\n");
    p << H::maakTabelBegin(wxS("verzamelingtabel")) << wxS("\n") << rijBegin << H::maakKolomKop(_("Index"));
    gegevens.kolommen.clear();
    for (size_t i = 0; i < titels.size() && i < static_cast<size_t>(VERZAMELING_KOLOMMEN); ++i)
        if (isKolomZichtbaar(static_cast<int>(i)))
        {
            p << H::maakKolomKop(zonderSorteerPijl(titels[i]));
            gegevens.kolommen.push_back(static_cast<int>(i));
        }
    p << rijEinde;
    gegevens.voorDeel = alsUtf8(p);

    // ---- The rows. Picture cells are made here, with their files; with
    // none shown the caller hands over the records instead.
    gegevens.rijen = rijen.GetCount();
    gegevens.cellen.clear();
    bool metPlaatjes = false;
    for (int kolom : gegevens.kolommen)
        metPlaatjes |= kolom == 3 || kolom == 6;
    if (metPlaatjes)
        gegevens.cellen.reserve(gegevens.rijen * gegevens.kolommen.size());
    for (size_t r = 0; metPlaatjes && r < gegevens.rijen; ++r)
    {
        const Komponent& k = rijen[r];
        for (int kolom : gegevens.kolommen)
            gegevens.cellen.push_back(kolom == 3 || kolom == 6 ? maakWebAfbeeldingCel(k, kolom)
                                                               : alsUtf8(MorvikQueryGegevens::celTekst(k, kolom)));
    }

    // ---- After the rows: table end, footer, page end.
    wxString na = tabelEinde + wxS("\n\n");
    na << wxS("<h6>")
       << H::maakLink(wxS("https://www.zembrel.example"), _("(C) 2013-2024 Zembrel Embedded Systemen"), true)
       << wxS("</h6>\n\n");
    na << H::maakTitel(4, _("HTTP Server version") + wxS(" ") + applikatie->geefPlatformTekst(true));
    na << wxS("<br></section>\n\n</div>\n</section>\n</body>\n</html>\n");
    gegevens.naDeel = alsUtf8(na);
}

std::string MorvikGridBasis::maakWebAfbeeldingCel(const Komponent& k, int kolom)
{
    if (webRoot.empty())
        return std::string();
    // The bytes stored now name the file: a file of that name holds their
    // picture, whenever it was written. Only a missing one is decoded and
    // written.
    const int soort = kolom == 3 ? 0 : 1;
    wxMemoryBuffer opgeslagen;
    if (applikatie->leesAfbeeldingBytes(k, soort, opgeslagen) != 0)
        opgeslagen.SetDataLen(0);
    const wxString map = webRoot + wxS("/") + AFBEELDING_MAP;
    const wxString naam = webAfbeeldingNaam(k, kolom, opgeslagen);
    const wxString pad = map + wxS("/") + naam;
    const wxCharBuffer padBytes = pad.fn_str();
    if (!padBytes.data())
        return std::string();
    struct stat st;
    if (::lstat(padBytes.data(), &st) != 0 || !S_ISREG(st.st_mode))
    {
        const wxCharBuffer mapBytes = map.fn_str();
        if (mapBytes.data())
            ::mkdir(mapBytes.data(), 0700);
        wxImage beeld;
        wxImage volledig;
        if (opgeslagen.GetDataLen() > 0 && DesktopFunkties::kopieerBufferNaarBeeld(opgeslagen, volledig) == 0
            && volledig.IsOk())
        {
            static const MorvikKomponentAfbeeldingRenderer komponentRenderer;
            static const MorvikStreepjesAfbeeldingRenderer streepjesRenderer;
            beeld = soort == 0 ? schaalAfbeeldingNaarCel(komponentRenderer, volledig)
                               : schaalAfbeeldingNaarCel(streepjesRenderer, volledig);
        }
        if (!beeld.IsOk())
            beeld = geefPlaatsVervanger(soort + 2);
        wxMemoryOutputStream strom;
        if (!beeld.SaveFile(strom, wxBITMAP_TYPE_PNG))
            return std::string();
        std::string bytes(strom.GetLength(), '\0');
        strom.CopyTo(&bytes[0], bytes.size());
        vervangBestand(pad, bytes);
    }
    // Root-relative: right whatever name the client used for this host.
    return alsUtf8(wxS("<td><img src=") + ZembrelDesktopHTML::citeer(wxS("/") + AFBEELDING_MAP + wxS("/") + naam)
                   + wxS(" alt=\"\" border=3></img></td>\n"));
}
