// A sprite bank of the 2-D interfaces: the buffer the sprite library loads
// a bank file of "BankSpr\" into, owned.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class CBanqueSprite {
public:
    bool Loaded() const { return iBuffer != nullptr; }
    // The bank as the sprite library's routines take it; null when none is
    // loaded (they then draw nothing).
    const void* Data() const { return iBuffer.get(); }
    void Free() { iBuffer.reset(); }

    // Loads "BankSpr\" + name from the general archive. The messages name
    // the interface (owner, as "CInterfaceJeu"; empty for none): a bank
    // already there is kept and reported, a file that does not open, a
    // buffer that cannot be had (-1) or the loader's error code are
    // reported; the bank then stays empty.
    void Load(const char* owner, const char* name);
    // Frees it; reports "<owner>::UnloadBankSpr: banque non chargée !" when
    // there was none.
    void Unload(const char* owner);

private:
    std::unique_ptr<std::uint8_t[]> iBuffer;
};
