#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <vector>

// One short text per dictionary entry (an index as the index array or the
// preview prints it), made once and then copied as often as the entry is
// used: a font has far more glyph lines than distinct ones. Each text sits in
// a slot of kSlot characters so that copying it is one fixed-size move.
class EntryTexts {
public:
    static constexpr size_t kSlot = 16;

    // `make` writes entry k's text (at most kSlot characters) and returns its length.
    EntryTexts(size_t entries, const std::function<size_t(size_t, char*)>& make)
        : slots_(entries * kSlot), lengths_(entries) {
        for (size_t k = 0; k < entries; ++k)
            lengths_[k] = static_cast<unsigned char>(make(k, slots_.data() + k * kSlot));
    }
    // Copies entry k's text to `out` (room for kSlot characters) and moves past it.
    void copyTo(size_t k, char*& out) const {
        std::memcpy(out, slots_.data() + k * kSlot, kSlot);
        out += lengths_[k];
    }

private:
    std::vector<char> slots_;
    std::vector<unsigned char> lengths_;
};
