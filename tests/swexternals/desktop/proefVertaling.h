#ifndef PROEFVERTALING_H
#define PROEFVERTALING_H

// A translation catalog made in memory: while it lives, wxGetTranslation
// answers from the given pairs (UTF-8 texts). It replaces the process's
// translations object, which the application object may still point at, so
// use it only inside IN_EIGEN_PROCES.

#include <gtest/gtest.h>
#include <wx/translation.h>

#include <unistd.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ProefVertaling
{
public:
    using Paren = std::vector<std::pair<std::string, std::string>>;

    explicit ProefVertaling(const Paren& paren)
    {
        wxTranslations* vertalingen = new wxTranslations;
        vertalingen->SetLoader(new Lader(maakMo(paren)));
        vertalingen->SetLanguage(wxS("nl"));
        wxTranslations::Set(vertalingen);
        vertalingen->AddCatalog(wxS("proef"));
    }
    ~ProefVertaling() { wxTranslations::Set(nullptr); }

private:
    class Lader : public wxTranslationsLoader
    {
    public:
        explicit Lader(std::string mo_) : mo(std::move(mo_)) {}
        wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override
        {
            return wxMsgCatalog::CreateFromData(wxScopedCharBuffer::CreateNonOwned(mo.data(), mo.size()), domain);
        }
        wxArrayString GetAvailableTranslations(const wxString&) const override
        {
            wxArrayString talen;
            talen.Add(wxS("nl"));
            return talen;
        }

    private:
        std::string mo;
    };

    // The GNU .mo layout: header, two tables of (length, offset), strings.
    static std::string maakMo(Paren paren)
    {
        paren.insert(paren.begin(), {"", "Content-Type: text/plain; charset=UTF-8\n"});
        const uint32_t n = static_cast<uint32_t>(paren.size());
        const uint32_t origineel = 28, vertaald = origineel + 8 * n;
        uint32_t plek = vertaald + 8 * n;
        std::vector<uint32_t> kop = {0x950412de, 0, n, origineel, vertaald, 0, plek};
        std::vector<uint32_t> tabel1, tabel2;
        std::string teksten;
        for (int kant = 0; kant < 2; ++kant)
            for (const auto& p : paren)
            {
                const std::string& s = kant == 0 ? p.first : p.second;
                (kant == 0 ? tabel1 : tabel2).insert((kant == 0 ? tabel1 : tabel2).end(),
                                                     {static_cast<uint32_t>(s.size()), plek});
                teksten += s;
                teksten += '\0';
                plek += static_cast<uint32_t>(s.size()) + 1;
            }
        std::string mo;
        for (const auto* deel : {&kop, &tabel1, &tabel2})
            for (uint32_t w : *deel)
                mo.append(reinterpret_cast<const char*>(&w), 4);
        return mo + teksten;
    }
};

// Runs a check (an expression giving bool) in a fresh copy of the test
// program: gtest's threadsafe death-test style executes the program anew,
// with its own display connection and application object, so the check may
// change process-wide state. _exit skips the leak check of that copy.
#define IN_EIGEN_PROCES(check)                                                             \
    do                                                                                     \
    {                                                                                      \
        GTEST_FLAG_SET(death_test_style, "threadsafe");                                    \
        EXPECT_EXIT(_exit((check) ? 0 : 1), ::testing::ExitedWithCode(0), "");             \
    } while (0)

// Inside such a check: reports a failed condition and ends the check.
#define KLOPT(voorwaarde)                                                                  \
    do                                                                                     \
    {                                                                                      \
        if (!(voorwaarde))                                                                 \
        {                                                                                  \
            fprintf(stderr, "%s:%d: niet waar: %s\n", __FILE__, __LINE__, #voorwaarde);    \
            return false;                                                                  \
        }                                                                                  \
    } while (0)

#endif
