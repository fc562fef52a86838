#pragma once
// The values of a fuzz input for the geodetic targets. Each value starts with a
// kind byte: 0 takes the next 8 bytes as a double's bit pattern (infinities,
// NaNs and denormals too), 1 the next 4 bytes as a fraction of a range the caller
// gives, 2 the bytes up to the next ';' as a typed field (field-number reading).
// A value the bytes run out for is 0.

#include "core/field_number.h"
#include "core/runtime_error.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace fuzz {

class Input {
public:
    Input(const uint8_t* data, size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

    // The next value; false when it is a typed text beyond the double range (the
    // screen stops there with its overflow error).
    bool number(double lo, double hi, double& x)
    {
        x = 0.0;
        if (rest_.empty())
            return true;
        const int kind = static_cast<unsigned char>(rest_.front()) % 3;
        rest_.remove_prefix(1);
        if (kind == 0 && rest_.size() >= sizeof x) {
            std::memcpy(&x, rest_.data(), sizeof x);
            rest_.remove_prefix(sizeof x);
        } else if (kind == 1 && rest_.size() >= 4) {
            uint32_t bits = 0;
            std::memcpy(&bits, rest_.data(), sizeof bits);
            rest_.remove_prefix(sizeof bits);
            x = lo + (hi - lo) * (bits / 4294967295.0);
        } else if (kind == 2) {
            try {
                x = readFieldNumber(text());
            } catch (const RuntimeError&) {
                return false;
            }
        }
        return true;
    }

    // The bytes up to the next ';' (or the end), without it.
    std::string_view text()
    {
        const std::string_view t = rest_.substr(0, rest_.find(';'));
        rest_.remove_prefix(t.size() < rest_.size() ? t.size() + 1 : t.size());
        return t;
    }

    uint8_t byte()
    {
        if (rest_.empty())
            return 0;
        const auto b = static_cast<uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }

private:
    std::string_view rest_;
};

} // namespace fuzz
