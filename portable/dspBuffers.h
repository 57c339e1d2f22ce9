#ifndef DSPBUFFERS_H
#define DSPBUFFERS_H

#include <cstdint>

// The signal-processing buffer templates of the portable library, from the
// base up: Buffer (the fields, no virtual operations), BufferBasis (the
// abstract interface and the ownership of the storage), LIFORingBuffer (the
// ring), DSPGeheugen (storage allocated or wrapped) and DSPFixedGeheugen
// (storage of N samples inside the object).

template <typename T>
class Buffer
{
public:
    // Samples stored so far, at most the length.
    uint64_t geefAantal() const { return aantal; }
    // The number of slots.
    uint64_t geefLengte() const { return lengte; }

protected:
    Buffer(T* monsters, uint64_t lengte)
        : monsters(monsters), aantal(0), lengte(monsters != nullptr ? lengte : 0), laatste(monsters), volgende(monsters)
    {
    }
    ~Buffer() = default;

    T* monsters;      // start of the sample storage
    uint64_t aantal;  // samples stored so far, at most lengte
    uint64_t lengte;  // slots of the ring
    T* laatste;       // slot of the latest sample
    T* volgende;      // slot the next sample goes into
};

template <typename T>
class BufferBasis : public Buffer<T>
{
public:
    BufferBasis(const BufferBasis&) = delete;
    BufferBasis& operator=(const BufferBasis&) = delete;

    // The k-th latest sample, 0 being the latest.
    virtual T geefElement(uint64_t k) const = 0;
    // Stores a sample.
    virtual void voegToe(T monster) = 0;
    virtual ~BufferBasis()
    {
        if (isEigenaar)
            delete[] this->monsters;
    }

    bool geefIsEigenaar() const { return isEigenaar; }

protected:
    BufferBasis(T* monsters, uint64_t lengte, bool isEigenaar)
        : Buffer<T>(monsters, lengte), isEigenaar(isEigenaar)
    {
    }

    bool isEigenaar;  // the buffer allocated its storage and releases it
};

template <typename T>
class LIFORingBuffer : public BufferBasis<T>
{
public:
    T geefElement(uint64_t k) const override
    {
        // Outside the ring there is no sample.
        if (k >= this->lengte)
            return T();
        const uint64_t i = static_cast<uint64_t>(this->laatste - this->monsters);
        return k <= i ? this->monsters[i - k] : this->monsters[this->lengte - k + i];
    }

    void voegToe(T monster) override
    {
        if (this->lengte == 0)
            return;
        this->laatste = this->volgende;
        *this->laatste = monster;
        ++this->volgende;
        if (this->volgende == this->monsters + this->lengte)
            this->volgende = this->monsters;
        if (this->aantal < this->lengte)
            ++this->aantal;
    }

    // All samples 0, none stored, both pointers at the first slot.
    void leeg()
    {
        for (uint64_t i = 0; i < this->lengte; ++i)
            this->monsters[i] = T();
        this->aantal = 0;
        this->laatste = this->monsters;
        this->volgende = this->monsters;
    }

protected:
    LIFORingBuffer(T* monsters, uint64_t lengte, bool isEigenaar)
        : BufferBasis<T>(monsters, lengte, isEigenaar)
    {
    }
};

template <typename T>
class DSPGeheugen : public LIFORingBuffer<T>
{
public:
    // Allocates a ring of the given length, all samples 0; owned.
    explicit DSPGeheugen(uint64_t lengte)
        : LIFORingBuffer<T>(new T[lengte](), lengte, true)
    {
    }
    // Works in memory of someone else, which must outlive it; not owned.
    DSPGeheugen(T* geheugen, uint64_t lengte)
        : LIFORingBuffer<T>(geheugen, lengte, false)
    {
    }
};

template <typename T, uint64_t N>
class DSPFixedGeheugen : public DSPGeheugen<T>
{
    static_assert(N > 0, "a ring needs at least one slot");

public:
    DSPFixedGeheugen()
        : DSPGeheugen<T>(vasteOpslag, N)
    {
        this->leeg();
    }

private:
    T vasteOpslag[N];  // the samples themselves, never owned
};

#endif
