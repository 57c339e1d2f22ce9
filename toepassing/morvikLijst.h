#ifndef MORVIKLIJST_H
#define MORVIKLIJST_H

// An owning array of records in the manner of wxWidgets' object arrays:
// adding stores a new copy of the record, removing, emptying or destroying
// the list deletes the records it holds, and index access gives the stored
// record itself. Copying a list copies every record. The record lists of
// the program (KomponentLijst, ProjektLijst, ...) are made from it.

#include <wx/debug.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

template <class T>
class MorvikLijst
{
public:
    MorvikLijst() = default;
    MorvikLijst(const MorvikLijst& ander) { voegToeKopieen(ander); }
    MorvikLijst(MorvikLijst&& ander) noexcept : elementen(std::move(ander.elementen)) { ander.elementen.clear(); }
    MorvikLijst& operator=(const MorvikLijst& ander)
    {
        if (this != &ander)
        {
            Clear();
            voegToeKopieen(ander);
        }
        return *this;
    }
    MorvikLijst& operator=(MorvikLijst&& ander) noexcept
    {
        if (this != &ander)
        {
            Clear();
            elementen.swap(ander.elementen);
        }
        return *this;
    }
    virtual ~MorvikLijst() { Clear(); }

    // Appends aantal new copies of the record.
    void Add(const T& element, size_t aantal = 1)
    {
        ruimteVoor(aantal);
        for (size_t i = 0; i < aantal; ++i)
            elementen.push_back(kopieerElement(element));
    }
    // Appends the record itself, moved into a new one.
    void Add(T&& element)
    {
        ruimteVoor(1);
        elementen.push_back(new T(std::move(element)));
    }
    // Takes over a record made with new.
    void Add(T* element)
    {
        wxCHECK_RET(element, "null element");
        elementen.push_back(element);
    }
    void Insert(const T& element, size_t index, size_t aantal = 1)
    {
        wxCHECK_RET(index <= elementen.size(), "bad index in MorvikLijst::Insert");
        for (size_t i = 0; i < aantal; ++i)
            elementen.insert(elementen.begin() + static_cast<std::ptrdiff_t>(index + i), kopieerElement(element));
    }
    // Appends a new copy of every record of the other list.
    void voegToeKopieen(const MorvikLijst& ander)
    {
        if (&ander == this)
        {
            const MorvikLijst kopie(ander);
            voegToeKopieen(kopie);
            return;
        }
        ruimteVoor(ander.elementen.size());
        for (const T* element : ander.elementen)
            elementen.push_back(kopieerElement(*element));
    }

    T& Item(size_t index) const
    {
        wxASSERT_MSG(index < elementen.size(), "bad index in MorvikLijst::Item");
        return *elementen.at(index);
    }
    T& operator[](size_t index) const { return Item(index); }
    T& Last() const { return Item(elementen.size() - 1); }

    void RemoveAt(size_t index, size_t aantal = 1)
    {
        wxCHECK_RET(index < elementen.size() && aantal <= elementen.size() - index,
                    "bad index in MorvikLijst::RemoveAt");
        for (size_t i = index; i < index + aantal; ++i)
            verwijderElement(elementen[i]);
        elementen.erase(elementen.begin() + static_cast<std::ptrdiff_t>(index),
                        elementen.begin() + static_cast<std::ptrdiff_t>(index + aantal));
    }
    // Takes a record out of the list without deleting it; the caller owns it.
    T* Detach(size_t index)
    {
        wxCHECK_MSG(index < elementen.size(), nullptr, "bad index in MorvikLijst::Detach");
        T* element = elementen[index];
        elementen.erase(elementen.begin() + static_cast<std::ptrdiff_t>(index));
        return element;
    }

    // Deletes every record and releases the storage.
    void Clear()
    {
        for (T* element : elementen)
            verwijderElement(element);
        std::vector<T*>().swap(elementen);
    }
    // Deletes every record and keeps the storage for a list of the same
    // size, as wx's arrays do: a list refilled again and again reuses it.
    void Empty()
    {
        for (T* element : elementen)
            verwijderElement(element);
        elementen.clear();
    }
    // Room for at least n records, so that a fill does not grow step by step.
    void reserve(size_t n) { elementen.reserve(n); }
    void Shrink() { elementen.shrink_to_fit(); }

    size_t GetCount() const { return elementen.size(); }
    size_t size() const { return elementen.size(); }
    bool IsEmpty() const { return elementen.empty(); }
    bool empty() const { return elementen.empty(); }

    // Iteration over the records themselves.
    class iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;
        explicit iterator(typename std::vector<T*>::const_iterator p) : positie(p) {}
        T& operator*() const { return **positie; }
        T* operator->() const { return *positie; }
        iterator& operator++() { ++positie; return *this; }
        iterator operator++(int) { iterator oud = *this; ++positie; return oud; }
        bool operator==(const iterator& ander) const { return positie == ander.positie; }
        bool operator!=(const iterator& ander) const { return positie != ander.positie; }
    private:
        typename std::vector<T*>::const_iterator positie;
    };
    iterator begin() const { return iterator(elementen.begin()); }
    iterator end() const { return iterator(elementen.end()); }

protected:
    static T* kopieerElement(const T& element) { return new T(element); }
    static void verwijderElement(T* element) { delete element; }

private:
    // Room for extra more records. The array grows by doubling, so a list
    // filled one Add at a time is not copied again on every Add.
    void ruimteVoor(size_t extra)
    {
        const size_t nodig = elementen.size() + extra;
        if (nodig > elementen.capacity())
            elementen.reserve(std::max(nodig, 2 * elementen.capacity()));
    }

    std::vector<T*> elementen;
};

#endif
