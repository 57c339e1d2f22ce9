#include "morvikWebServer.h"

#include "desktopHTML.h"
#include "desktopLog.h"
#include "desktopSignaal.h"
#include "httpLog.h"
#include "httpRequest.h"
#include "httpResponse.h"
#include "desktopFunkties.h"
#include "morvikNoodStop.h"
#include "morvikTypes.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
    std::string alsUtf8(const wxString& tekst)
    {
        const wxScopedCharBuffer b = tekst.utf8_str();
        return std::string(b.data(), b.length());
    }

    wxString vanUtf8(const std::string& tekst)
    {
        return wxString::FromUTF8(tekst.data(), tekst.size());
    }

    // While the GUI thread works for a request, whatever it logs is about
    // that request: the web log has it, never a message box on the user's
    // screen.
    class WebLogOmleiding : public wxLog
    {
    public:
        explicit WebLogOmleiding(std::string klant) : klant(std::move(klant))
        {
            vorige = wxLog::SetActiveTarget(this);
        }
        ~WebLogOmleiding() override { wxLog::SetActiveTarget(vorige); }

    protected:
        void DoLogRecord(wxLogLevel niveau, const wxString& tekst, const wxLogRecordInfo& info) override
        {
            if (niveau <= wxLOG_Info)
                HttpLog::meld(klant, info.func ? info.func : "MorvikHTTPServer", tekst);
        }

    private:
        std::string klant;
        wxLog* vorige = nullptr;
    };

    // Appends with every bare line end made CR LF.
    void voegToeMetCrLf(std::string& uit, const std::string& stuk)
    {
        for (const char c : stuk)
        {
            if (c == '\n' && (uit.empty() || uit.back() != '\r'))
                uit += '\r';
            uit += c;
        }
    }

    bool isAfbeeldingKolom(int kolom)
    {
        return kolom == 3 || kolom == 6;
    }
}

// ------------------------------------------------------------ MorvikWebVraag

bool MorvikWebVraag::lees(const wxString& query, MorvikWebVraag& vraag)
{
    vraag = MorvikWebVraag();
    if (query.empty())
        return true;
    const wxArrayString delen = wxSplit(query, '&', '\\');
    for (const wxString& deel : delen)
    {
        const int is = deel.Find('=');
        const wxString naam = is == wxNOT_FOUND ? deel : deel.Left(static_cast<size_t>(is));
        const wxString ruw = is == wxNOT_FOUND ? wxString() : deel.Mid(static_cast<size_t>(is) + 1);
        // Only the name decides the key: a value can never pose as one.
        wxString naamTekst;
        if (!HttpRequest::decodeer(naam, true, naamTekst))
            return false;
        wxString waarde;
        if (!HttpRequest::decodeer(ruw, true, waarde))
            return false;
        if (naamTekst.Contains(wxS("voerin")) && is != wxNOT_FOUND)
            vraag.uitvoeren = true;
        if (naamTekst.Contains(wxS("zoekveld")))
            vraag.zoekterm = alsUtf8(waarde);
        if (naamTekst.Contains(wxS("verzamelingkeuze")))
            vraag.verzameling = alsUtf8(waarde);
        if (naamTekst.Contains(wxS("toonKolomVelden")))
            vraag.kolommen.push_back(alsUtf8(waarde));
        if (naamTekst.Contains(wxS("sorteerkeuze")))
        {
            vraag.sortering = alsUtf8(waarde);
            vraag.heeftSortering = true;
        }
    }
    return true;
}

// ------------------------------------------------------- MorvikQueryGegevens

wxString MorvikQueryGegevens::celTekst(const Komponent& k, int kolom)
{
    switch (kolom)
    {
    case 0: return k.verzamelingLabel;
    case 1: return k.naam;
    case 2: return k.verpakking;
    case 4: return k.fabrikant;
    case 5: return k.streepjeskode;
    case 7: return k.lokatie;
    case 8: return wxString::Format(wxS("%lld"), static_cast<long long>(k.aantal));
    case 9: return DesktopFunkties::kommagetalNaarTekst(k.eenheidprijs, 2);
    case 10: return DesktopFunkties::kommagetalNaarTekst(static_cast<double>(k.aantal) * k.eenheidprijs, 2);
    case 11: return k.beschrijving;
    case 12: return k.url;
    case 13: return k.maakDatum.IsValid() ? k.maakDatum.Format(wxS("%x")) : wxString();
    default: return wxString();
    }
}

size_t MorvikQueryGegevens::schatGrootte() const
{
    const size_t rijen = records ? records->GetCount() : this->rijen;
    size_t afbeeldingen = 0;
    for (const std::string& c : afbeeldingCellen)
        afbeeldingen += c.size();
    for (const std::string& c : cellen)
        afbeeldingen += c.size();
    return voorDeel.size() + naDeel.size() + afbeeldingen + rijen * (64 + kolommen.size() * 72);
}

std::string MorvikQueryGegevens::maakPagina() const
{
    // The records, when present, hold every row.
    const size_t rijen = records ? records->GetCount() : this->rijen;
    const size_t breedte = kolommen.size();
    size_t afbeeldingBreedte = 0;
    for (int kolom : kolommen)
        afbeeldingBreedte += isAfbeeldingKolom(kolom) ? 1 : 0;
    std::string uit;
    uit.reserve(schatGrootte() + schatGrootte() / 8);
    voegToeMetCrLf(uit, voorDeel);
    const std::string rijBeginTekst = alsUtf8(rijBegin);
    const std::string rijEindeTekst = alsUtf8(rijEinde);
    std::string rij;
    for (size_t r = 0; r < rijen; ++r)
    {
        rij = rijBeginTekst;
        rij += alsUtf8(ZembrelDesktopHTML::maakCel(wxString::Format(wxS("%zu"), r)));
        size_t afbeelding = 0;
        for (size_t k = 0; k < breedte; ++k)
        {
            const int kolom = kolommen[k];
            if (isAfbeeldingKolom(kolom))
            {
                // The image cell, made with its file.
                if (!records)
                    rij += cellen[r * breedte + k];
                else if (r * afbeeldingBreedte + afbeelding < afbeeldingCellen.size())
                    rij += afbeeldingCellen[r * afbeeldingBreedte + afbeelding];
                ++afbeelding;
                continue;
            }
            const std::string tekst = records ? alsUtf8(celTekst(records->Item(r), kolom)) : cellen[r * breedte + k];
            if (kolom == 12)
                rij += alsUtf8(ZembrelDesktopHTML::maakCelMetOpmaak(
                           ZembrelDesktopHTML::maakLink(vanUtf8(tekst), vanUtf8(tekst), true)))
                       + "\r\n";
            else
                rij += alsUtf8(ZembrelDesktopHTML::maakCelMetOpmaak(
                    ZembrelDesktopHTML::maakLettergrootte(vanUtf8(tekst), 1)));
        }
        rij += rijEindeTekst;
        voegToeMetCrLf(uit, rij);
    }
    voegToeMetCrLf(uit, naDeel);
    return uit;
}

// ------------------------------------------------------ MorvikPaginaGeheugen

bool MorvikPaginaGeheugen::neem(size_t bytes, std::chrono::milliseconds wacht)
{
    std::unique_lock<std::mutex> slot(mutex);
    if (!vrij.wait_for(slot, wacht, [&] { return gesloten || inGebruik + bytes <= max || inGebruik == 0; })
        || gesloten)
        return false;
    inGebruik += bytes;
    return true;
}

void MorvikPaginaGeheugen::geefTerug(size_t bytes)
{
    {
        std::lock_guard<std::mutex> slot(mutex);
        inGebruik -= bytes < inGebruik ? bytes : inGebruik;
    }
    vrij.notify_all();
}

void MorvikPaginaGeheugen::pasAan(size_t van, size_t naar)
{
    {
        std::lock_guard<std::mutex> slot(mutex);
        inGebruik = inGebruik - (van < inGebruik ? van : inGebruik) + naar;
    }
    vrij.notify_all();
}

size_t MorvikPaginaGeheugen::geefInGebruik()
{
    std::lock_guard<std::mutex> slot(mutex);
    return inGebruik;
}

void MorvikPaginaGeheugen::sluit()
{
    {
        std::lock_guard<std::mutex> slot(mutex);
        gesloten = true;
    }
    vrij.notify_all();
}

// ------------------------------------------------------ MorvikHTTPVerbinding

std::atomic<unsigned> MorvikHTTPVerbinding::guiWachttijdMs{MorvikHTTPVerbinding::GUI_WACHTTIJD_MS};

MorvikHTTPVerbinding::MorvikHTTPVerbinding(MorvikHTTPServer* server, wxSocketBase* socket,
                                           ZembrelDesktopSignaal* signaal, const HttpServerConfig& config)
    : HttpVerbinding(server, socket, signaal, config), morvikServer(server)
{
}

bool MorvikHTTPVerbinding::verwerkMetConfig(const HttpServerConfig& nieuweConfig)
{
    zetConfig(nieuweConfig);
    return HandleRequest();
}

bool MorvikHTTPVerbinding::HandleRequest()
{
    const int gelezen = leesVerzoek();
    if (gelezen == TE_GROOT)
    {
        stuurStatus(nullptr, 400);
        return false;
    }
    if (gelezen != GELEZEN)
        return false;

    HttpRequest verzoek(this, geefKopTekst());
    const int32_t fout = keurVerzoek(verzoek);
    if (fout != 0)
        return stuurStatus(&verzoek, fout);
    if (!isLeesVerzoek(verzoek))
    {
        if (config.verzoekHandler)
            return config.verzoekHandler(*this, verzoek);
        // Told, not left waiting: the connection closes after it.
        stuurStatus(&verzoek, 405);
        return false;
    }
    // Nothing of the query server speaks WebSocket: an upgrade would only
    // hold a connection.
    if (isWebSocketVerzoek(verzoek))
        return stuurStatus(&verzoek, 403);
    if (config.verzoekHandler)
        return config.verzoekHandler(*this, verzoek);

    wxString pad;
    if (!verzoek.geefGedecodeerdPad(pad))
        return stuurStatus(&verzoek, 404);
    const wxString query = verzoek.geefQueryTekst();

    // A file of the web root (its real path inside it), or for "/" without
    // a query the first default document. The form sends its query to the
    // address it was loaded from: the page's own name counts as "/".
    const bool isPagina = pad == wxS("/") || pad == wxS("/") + wxString::FromUTF8(MorvikHTTPServer::PAGINA_NAAM);
    if (!isPagina || query.empty())
    {
        wxFileName bestand;
        if (zoekBestand(verzoek, bestand))
        {
            HttpResponse antwoord(this, &verzoek, bestand, wxString());
            return SendResponse(antwoord);
        }
        if (pad == wxS("/"))
            return stuurStatus(&verzoek, 404);
    }

    MorvikWebVraag vraag;
    if (!MorvikWebVraag::lees(query, vraag))
        return stuurStatus(&verzoek, 400);
    if (!vraag.uitvoeren)
        return stuurStatus(&verzoek, 404);
    return beantwoordQuery(verzoek, vraag);
}

std::shared_ptr<const std::string>
MorvikHTTPVerbinding::geefPagina(const std::shared_ptr<const MorvikQueryGegevens>& gegevens)
{
    MorvikGedeeldePagina& gedeeld = *gegevens->gedeeld;
    std::lock_guard<std::mutex> slot(gedeeld.mutex);
    std::shared_ptr<const std::string> pagina = gedeeld.pagina.lock();
    if (pagina)
        return pagina;
    std::shared_ptr<MorvikPaginaGeheugen> geheugen = morvikServer->geefPaginaGeheugen();
    const size_t schatting = gegevens->schatGrootte();
    if (!geheugen->neem(schatting, std::chrono::milliseconds(guiWachttijdMs.load())))
        return nullptr;
    std::string* gemaakt = new std::string(gegevens->maakPagina());
    const size_t grootte = gemaakt->size();
    geheugen->pasAan(schatting, grootte);
    pagina = std::shared_ptr<const std::string>(gemaakt, [geheugen, grootte](const std::string* p) {
        delete p;
        geheugen->geefTerug(grootte);
    });
    gedeeld.pagina = pagina;
    return pagina;
}

bool MorvikHTTPVerbinding::beantwoordQuery(const HttpRequest& verzoek, const MorvikWebVraag& vraag)
{
    auto opdracht = std::make_shared<MorvikWebOpdracht>();
    opdracht->vraag = vraag;
    opdracht->klant = geefKlantTekst();
    if (morvikServer == nullptr || !morvikServer->plaatsOpdracht(opdracht))
        return stuurStatus(&verzoek, 503);
    std::shared_ptr<const MorvikQueryGegevens> gegevens;
    {
        std::unique_lock<std::mutex> slot(opdracht->mutex);
        // As long as the GUI thread works through the requests (this one's
        // pictures, or those before it), the answer is worth the wait,
        // however long a large picture query takes: a pass that began, or
        // one still running (a busy machine may stretch a single picture's
        // pass), is progress.
        bool klaar = false;
        for (uint64_t beurten = morvikServer->geefPompBeurten();;)
        {
            klaar = opdracht->conditie.wait_for(slot, std::chrono::milliseconds(guiWachttijdMs.load()),
                                                [&] { return opdracht->klaar; });
            const uint64_t nu = morvikServer->geefPompBeurten();
            if (klaar || (nu == beurten && !morvikServer->isPompBezig()))
                break;
            beurten = nu;
        }
        if (!klaar)
        {
            // The GUI is busy (a modal loop, a long command): the client
            // hears so now rather than after the GUI gets to it.
            opdracht->opgegeven = true;
            slot.unlock();
            return stuurStatus(&verzoek, 503);
        }
        if (opdracht->kode != 200)
        {
            const int kode = opdracht->kode;
            slot.unlock();
            return stuurStatus(&verzoek, kode);
        }
        gegevens = opdracht->gegevens;
    }
    if (!gegevens)
        return stuurStatus(&verzoek, 503);
    std::shared_ptr<const std::string> pagina = geefPagina(gegevens);
    if (!pagina)
    {
        meldProbleem("MorvikHTTPVerbinding::beantwoordQuery", wxS("No memory for the page in time: 503"));
        return stuurStatus(&verzoek, 503);
    }
    HttpResponse antwoord(this, &verzoek, pagina, wxS("text/html; charset=utf-8"));
    return SendResponse(antwoord);
}

// ---------------------------------------------------------- MorvikHTTPServer


MorvikHTTPServer::MorvikHTTPServer(MorvikGridBasis* grid) : grid(grid), pompKlok(this)
{
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { pomp(); }, pompKlok.GetId());
}

MorvikHTTPServer::~MorvikHTTPServer()
{
    pompKlok.Stop();
    Stop();
    // Waiting clients (those of an open read and those waiting for page
    // memory too) are told 503; every answer begun is sent whole while its
    // client takes it, within the stop's bounds, before the connections
    // are shut.
    beeindigOpdrachten();
    paginaGeheugen->sluit();
    stopLezing(false);
    // Its grace time is a step of a stop after a signal, not a hang.
    MorvikNoodStop::voortgang();
    Afmaken afmaken;
    afmaken.beginnen = AFMAAK_TIJD_MS;
    afmaken.stil = AFMAAK_STIL_MS;
    afmaken.hoogstens = AFMAAK_HOOGSTENS_MS;
    afmaken.voortgang = [] { MorvikNoodStop::voortgang(); };
    sluitVerbindingen(500, afmaken);
    MorvikNoodStop::voortgang();
}

size_t MorvikHTTPServer::beeindigOpdrachten()
{
    size_t beeindigd = 0;
    std::lock_guard<std::mutex> slot(opdrachtMutex);
    sluitend = true;
    if (lopend)
        opdrachten.insert(opdrachten.begin(), lopend->groep.begin(), lopend->groep.end());
    for (const std::shared_ptr<MorvikWebOpdracht>& opdracht : opdrachten)
    {
        std::lock_guard<std::mutex> opdrachtSlot(opdracht->mutex);
        if (!opdracht->klaar)
            ++beeindigd;
        opdracht->kode = 503;
        opdracht->klaar = true;
        opdracht->conditie.notify_all();
    }
    opdrachten.clear();
    return beeindigd;
}

bool MorvikHTTPServer::plaatsOpdracht(const std::shared_ptr<MorvikWebOpdracht>& opdracht)
{
    // Queued under the lock the destructor takes first, so nothing arrives
    // for a server that is going.
    std::lock_guard<std::mutex> slot(opdrachtMutex);
    if (sluitend)
        return false;
    opdrachten.push_back(opdracht);
    if (!pompGepland)
    {
        pompGepland = true;
        CallAfter([this] { pomp(); });
    }
    return true;
}

size_t MorvikHTTPServer::geefAantalOpdrachten()
{
    std::lock_guard<std::mutex> slot(opdrachtMutex);
    size_t n = 0;
    for (const std::shared_ptr<MorvikWebOpdracht>& o : opdrachten)
    {
        std::lock_guard<std::mutex> s(o->mutex);
        if (!o->klaar && !o->opgegeven)
            ++n;
    }
    return n;
}

void MorvikHTTPServer::meldLezerAan(bool aan)
{
    if (aan == lezerAangemeld || !lopend || !lopend->rijen.lezer)
        return;
    lezerAangemeld = aan;
    if (aan)
        lopend->rijen.lezer->geefApplikatie().zetOpenLezer([this] { stopLezing(true); });
    else
        lopend->rijen.lezer->geefApplikatie().zetOpenLezer(nullptr);
}

void MorvikHTTPServer::stopLezing(bool opnieuw)
{
    if (!lopend)
        return;
    meldLezerAan(false);
    std::unique_ptr<Lezing> lezing = std::move(lopend);
    lezing->rijen.lezer.reset();
    if (!opnieuw)
        return;
    std::lock_guard<std::mutex> slot(opdrachtMutex);
    if (sluitend)
        return;
    opdrachten.insert(opdrachten.begin(), lezing->groep.begin(), lezing->groep.end());
    if (!pompGepland)
    {
        pompGepland = true;
        CallAfter([this] { pomp(); });
    }
}

bool MorvikHTTPServer::leesVerder(std::chrono::steady_clock::time_point begin)
{
    Lezing& l = *lopend;
    bool iemandWacht = false;
    for (const std::shared_ptr<MorvikWebOpdracht>& o : l.groep)
    {
        std::lock_guard<std::mutex> slot(o->mutex);
        iemandWacht |= !o->opgegeven && !o->klaar;
    }
    if (!iemandWacht)
    {
        stopLezing(false);
        return true;
    }
    WebLogOmleiding omleiding(l.groep.front()->klant);
    if (l.rijen.lezer)
    {
        MorvikKomponentLezer& lezer = *l.rijen.lezer;
        // A change on the connection since the last slice (the user's
        // edit), or a step that failed (a rollback ends an open
        // statement), would leave a page of two states or a part of one:
        // the read starts again, a few times at most.
        auto opnieuw = [&] {
            const int pogingen = l.pogingen + 1;
            const std::vector<std::shared_ptr<MorvikWebOpdracht>> groep = l.groep;
            stopLezing(false);
            voerOpdrachtenUit(groep);
            if (lopend)
                lopend->pogingen = pogingen;
            return !lopend;
        };
        if (lezer.geefWijzigingen() != l.wijzigingen && l.pogingen < 3)
            return opnieuw();
        while (!lezer.isKlaar())
        {
            lezer.lees(rijenPerPlak > 0 ? rijenPerPlak : 1);
            if (!lezer.isKlaar() && std::chrono::steady_clock::now() - begin >= pompTijd)
                return false;
        }
        if ((lezer.geefResultaat() != 0 || lezer.geefWijzigingen() != l.wijzigingen) && l.pogingen < 3)
            return opnieuw();
        // Read: the statement is done, nothing needs to stop it any more.
        meldLezerAan(false);
        l.rijen.lezer.reset();
        l.gegevens->records = l.rijen.rijen;
    }
    // The picture cells, with their files, a slice at a time as well.
    std::vector<int> afbeeldingKolommen;
    for (int kolom : l.gegevens->kolommen)
        if (isAfbeeldingKolom(kolom))
            afbeeldingKolommen.push_back(kolom);
    const KomponentLijst& rijen = *l.rijen.rijen;
    while (grid != nullptr && !afbeeldingKolommen.empty() && l.afbeeldingRij < rijen.GetCount())
    {
        for (int kolom : afbeeldingKolommen)
            l.gegevens->afbeeldingCellen.push_back(grid->maakWebAfbeeldingCel(rijen.Item(l.afbeeldingRij), kolom));
        ++l.afbeeldingRij;
        if (l.afbeeldingRij < rijen.GetCount() && std::chrono::steady_clock::now() - begin >= pompTijd)
            return false;
    }
    for (const std::shared_ptr<MorvikWebOpdracht>& o : l.groep)
    {
        std::lock_guard<std::mutex> slot(o->mutex);
        if (o->klaar)
            continue;
        o->kode = 200;
        o->gegevens = l.gegevens;
        o->klaar = true;
        o->conditie.notify_all();
    }
    stopLezing(false);
    return true;
}

void MorvikHTTPServer::pomp()
{
    // All pending events are handled in one go, CallAfter work queued
    // meanwhile included: a request per event would keep the loop from
    // its timers for as long as clients keep asking.
    const auto begin = std::chrono::steady_clock::now();
    ++pompBeurten;
    struct Bezig
    {
        std::atomic<bool>& vlag;
        explicit Bezig(std::atomic<bool>& vlag) : vlag(vlag) { vlag = true; }
        ~Bezig() { vlag = false; }
    } bezig(pompBezig);
    // While this pass runs, the read is ours to step, not to be stopped.
    meldLezerAan(false);
    for (;;)
    {
        if (lopend)
        {
            if (!leesVerder(begin))
                break;
            if (std::chrono::steady_clock::now() - begin >= pompTijd)
                break;
            continue;
        }
        std::vector<std::shared_ptr<MorvikWebOpdracht>> groep;
        {
            std::lock_guard<std::mutex> slot(opdrachtMutex);
            while (!opdrachten.empty())
            {
                std::shared_ptr<MorvikWebOpdracht> eerste = opdrachten.front();
                opdrachten.pop_front();
                std::lock_guard<std::mutex> s(eerste->mutex);
                if (!eerste->opgegeven && !eerste->klaar)
                {
                    groep.push_back(eerste);
                    break;
                }
            }
            if (groep.empty() || sluitend)
            {
                pompGepland = false;
                return;
            }
            // Those asking the same now get the same read: one query for
            // a crowd of equal requests.
            for (auto it = opdrachten.begin(); it != opdrachten.end();)
                if ((*it)->vraag == groep.front()->vraag)
                {
                    groep.push_back(*it);
                    it = opdrachten.erase(it);
                }
                else
                    ++it;
        }
        voerOpdrachtenUit(groep);
        if (std::chrono::steady_clock::now() - begin >= pompTijd)
            break;
    }
    // More may wait: the loop runs its timers and input first. The flag
    // stays set, so arrivals meanwhile post nothing. A read left open is
    // ended by whatever needs the connection without it meanwhile.
    if (lopend)
        ++onderbrokenLezingen;
    meldLezerAan(true);
    pompKlok.StartOnce(1);
}

void MorvikHTTPServer::voerOpdrachtenUit(const std::vector<std::shared_ptr<MorvikWebOpdracht>>& groep)
{
    bool iemandWacht = false;
    for (const std::shared_ptr<MorvikWebOpdracht>& o : groep)
    {
        std::lock_guard<std::mutex> slot(o->mutex);
        iemandWacht |= !o->opgegeven && !o->klaar;
    }
    if (!iemandWacht)
        return;
    auto gegevens = std::make_shared<MorvikQueryGegevens>();
    int kode = 503;
    const MorvikWebVraag& vraag = groep.front()->vraag;
    MorvikWebLezing rijen;
    WebLogOmleiding omleiding(groep.front()->klant);
    if (opdrachtNaad)
        kode = opdrachtNaad(vraag, *gegevens);
    else if (grid != nullptr)
        kode = grid->query(vraag, *gegevens, &rijen);
    if (kode == 200 && rijen.lezer)
    {
        // The rows are read in slices from here, the first in this pass.
        lopend = std::make_unique<Lezing>();
        lopend->groep = groep;
        lopend->gegevens = gegevens;
        lopend->wijzigingen = rijen.lezer->geefWijzigingen();
        lopend->rijen = std::move(rijen);
        return;
    }
    for (const std::shared_ptr<MorvikWebOpdracht>& o : groep)
    {
        std::lock_guard<std::mutex> slot(o->mutex);
        if (o->klaar)
            continue;
        o->kode = kode;
        o->gegevens = gegevens;
        o->klaar = true;
        o->conditie.notify_all();
    }
}

void MorvikHTTPServer::verwerkServerEvent(wxSocketEvent&)
{
    accepteerVerbindingen();
}

void MorvikHTTPServer::verwerkSocketEvent(wxSocketEvent&)
{
    // Client sockets are read by their own threads, never watched here.
}

void MorvikHTTPServer::verwerkVerbindingGesloten(wxCommandEvent& event)
{
    ruimVerbindingOp(event);
}

HttpVerbinding* MorvikHTTPServer::maakVerbinding(wxSocketBase* socket, ZembrelDesktopSignaal* signaal)
{
    return new MorvikHTTPVerbinding(this, socket, signaal, config);
}
