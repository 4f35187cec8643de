// The BMP decoder's pixel formats, row reading (raw, packed and RLE) and conversion to RGB.
#include "model/bmp_rows.h"

#include <algorithm>
#include <cstring>

namespace bmp {

namespace {

// Masks (red, green, blue, alpha) of a picture and, when known, those of the format it is
// decoded as. The 16-bit row of a blue-green-red 5-6-5 with a 6-bit red is decoded as 5-6-5,
// as it always was.
struct KnownMasks {
    // The masks as the header gives them, alpha included; a list entry matches only when all four
    // are equal, so a 5-5-5 picture with alpha mask 0x8000 matches the entry that names 0x8000,
    // not the one with 0.
    uint32_t file[4];
    // The red, green and blue masks the pixels are then read with; alpha is never decoded.
    uint32_t decoded[3];
};

// Searched for 15- and 16-bit pictures whose header gives masks; entries are tried in order and
// the first full match wins.
constexpr KnownMasks kSixteenBitMasks[] = {
    {{0x7C00, 0x03E0, 0x001F, 0}, {0x7C00, 0x03E0, 0x001F}},
    {{0x001F, 0x03E0, 0x7C00, 0}, {0x001F, 0x03E0, 0x7C00}},
    {{0x0F00, 0x00F0, 0x000F, 0xF000}, {0x0F00, 0x00F0, 0x000F}},
    {{0xF000, 0x0F00, 0x00F0, 0x000F}, {0xF000, 0x0F00, 0x00F0}},
    {{0x000F, 0x00F0, 0x0F00, 0xF000}, {0x000F, 0x00F0, 0x0F00}},
    {{0x00F0, 0x0F00, 0xF000, 0x000F}, {0x00F0, 0x0F00, 0xF000}},
    {{0x7C00, 0x03E0, 0x001F, 0x8000}, {0x7C00, 0x03E0, 0x001F}},
    {{0xF800, 0x07C0, 0x003E, 0x0001}, {0xF800, 0x07C0, 0x003E}},
    {{0x001F, 0x03E0, 0x7C00, 0x8000}, {0x001F, 0x03E0, 0x7C00}},
    {{0x003E, 0x07C0, 0xF800, 0x0001}, {0x003E, 0x07C0, 0xF800}},
    {{0xF800, 0x07E0, 0x001F, 0}, {0xF800, 0x07E0, 0x001F}},
    {{0x001F, 0x07E0, 0xF800, 0}, {0x001F, 0x07E0, 0xF800}},
    {{0x003F, 0x07C0, 0xF800, 0}, {0xF800, 0x07E0, 0x001F}},
};

// The last entry is 10-10-10 with 2-bit alpha: Channel keeps the top 8 of each 10 bits.
constexpr KnownMasks kThirtyTwoBitMasks[] = {
    {{0x00FF0000, 0x0000FF00, 0x000000FF, 0}, {0x00FF0000, 0x0000FF00, 0x000000FF}},
    {{0xFF000000, 0x00FF0000, 0x0000FF00, 0}, {0xFF000000, 0x00FF0000, 0x0000FF00}},
    {{0x000000FF, 0x0000FF00, 0x00FF0000, 0}, {0x000000FF, 0x0000FF00, 0x00FF0000}},
    {{0x0000FF00, 0x00FF0000, 0xFF000000, 0}, {0x0000FF00, 0x00FF0000, 0xFF000000}},
    {{0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}, {0x00FF0000, 0x0000FF00, 0x000000FF}},
    {{0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF}, {0xFF000000, 0x00FF0000, 0x0000FF00}},
    {{0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000}, {0x000000FF, 0x0000FF00, 0x00FF0000}},
    {{0x0000FF00, 0x00FF0000, 0xFF000000, 0x000000FF}, {0x0000FF00, 0x00FF0000, 0xFF000000}},
    {{0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000}, {0x3FF00000, 0x000FFC00, 0x000003FF}},
};

// A non-indexed format of 1 to 4 bytes a pixel; the alpha mask and the indexed flag keep
// PixelFormat's defaults.
PixelFormat packed(int bytesPerPixel, uint32_t red, uint32_t green, uint32_t blue) {
    PixelFormat format;
    format.bytesPerPixel = bytesPerPixel;
    format.masks[0] = red;
    format.masks[1] = green;
    format.masks[2] = blue;
    return format;
}

// Linear search of a mask list; no match gives nullopt, which pixelFormat passes on and the
// decoder reports as an unknown format.
template <size_t N>
std::optional<PixelFormat> listed(const KnownMasks (&list)[N], int bytesPerPixel,
                                  const uint32_t masks[4]) {
    for (const KnownMasks& known : list) {
        if (std::equal(known.file, known.file + 4, masks)) {
            return packed(bytesPerPixel, known.decoded[0], known.decoded[1], known.decoded[2]);
        }
    }
    return std::nullopt;
}

// A channel's place in a pixel, and its value spread over 0..255 (a channel wider than 8 bits
// keeps its top 8).
struct Channel {
    // shift counts the zero bits below the mask, width the run of set bits from there up; for
    // 0x07E0 that is shift 5, width 6. A zero mask leaves width 0, so the channel reads as 0.
    explicit Channel(uint32_t mask) : mask(mask) {
        if (mask == 0) return;
        while (((mask >> shift) & 1) == 0) ++shift;
        while (shift + width < 32 && ((mask >> (shift + width)) & 1) != 0) ++width;
    }
    // Scales a width-bit value to 0..255: width 5, value 16 gives 16 * 255 / 31 = 131, value 31
    // gives 255; width 10, value 1023 gives 1023 >> 2 = 255.
    uint8_t of(uint32_t pixel) const {
        if (width == 0) return 0;
        const uint32_t value = (pixel & mask) >> shift;
        if (width > 8) return static_cast<uint8_t>(value >> (width - 8));
        return static_cast<uint8_t>(value * 255 / ((1u << width) - 1));
    }
    uint32_t mask;
    int shift = 0;
    int width = 0;
};

// Little-endian, 1 to 4 bytes, as the rows store a pixel.
uint32_t pixelAt(const uint8_t* p, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<uint32_t>(p[i]) << (8 * i);
    return value;
}

// One row of 1-, 2- or 4-bit indices, high bits first, a byte each into `out`.
bool readPackedRow(RowSource& source, int32_t width, uint8_t* out) {
    const int bits = source.packedBits;
    // 8 bits give 1 pixel a byte, 4 give 2, 2 give 4, 1 gives 8.
    const int perByte = 8 / bits;
    uint8_t stored = 0;
    for (int32_t x = 0; x < width; ++x) {
        // A new byte at each multiple of perByte; a row never starts mid-byte.
        if (x % perByte == 0) {
            stored = source.in.u8();
            if (!source.in.ok()) return false;
        }
        // The top bits are the next pixel: byte 0xB4 at 2 bits gives 2, 3, 1, 0 as it is shifted
        // left.
        out[x] = static_cast<uint8_t>(stored >> (8 - bits));
        // An index outside the palette's counted colours fails the whole picture.
        if (out[x] >= source.coloursUsed) return false;
        stored = static_cast<uint8_t>(stored << bits);
    }
    return true;
}

}  // namespace

// No bounds check: callers keep `at` below size(). With a header given, its bytes come first and
// data_ follows them.
uint8_t FileBytes::operator[](uint64_t at) const {
    if (header_ == nullptr) return data_[at];
    return at < kHeaderSize ? header_[at] : data_[at - kHeaderSize];
}

// Bytes at or past size() count as zero, so a field cut short by the end reads as the bytes there
// are: in a 16-byte file field(14, 4) takes bytes 14 and 15 only.
uint32_t FileBytes::field(uint64_t at, int width) const {
    uint32_t value = 0;
    for (int i = 0; i < width; ++i) {
        if (at + static_cast<uint64_t>(i) < size()) {
            value |= static_cast<uint32_t>((*this)[at + static_cast<uint64_t>(i)]) << (8 * i);
        }
    }
    return value;
}

ByteCursor FileBytes::from(uint64_t at) const {
    const uint64_t skipped = header_ ? kHeaderSize : 0;
    // An offset past the end gives an empty cursor; one inside a header put in front starts at the
    // first byte of data_.
    at = std::max(std::min(at, size()), skipped);
    return ByteCursor(data_ + (at - skipped), static_cast<size_t>(size() - at));
}

// Only BI_RGB pictures get these; other bit counts keep the masks they came with, so an 8-bit
// picture keeps a zero red mask and is read as indexed.
void defaultMasks(uint32_t bits, uint32_t masks[4]) {
    if (bits == 15 || bits == 16) {
        masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F, masks[3] = 0;
    } else if (bits == 24) {
        masks[0] = 0x00FF0000, masks[1] = 0x0000FF00, masks[2] = 0x000000FF, masks[3] = 0;
    } else if (bits == 32) {
        masks[0] = 0x00FF0000, masks[1] = 0x0000FF00, masks[2] = 0x000000FF;
        masks[3] = 0xFF000000;
    }
}

// A zero red mask means the header gave none.
std::optional<PixelFormat> pixelFormat(uint32_t bits, const uint32_t masks[4]) {
    const uint32_t red = masks[0];
    switch (bits) {
        case 8: {
            // Indexed: the bytes are palette entries, converted in toRgb.
            if (red == 0) {
                PixelFormat indexed;
                indexed.indexed = true;
                return indexed;
            }
            const uint32_t rgb332[4] = {0xE0, 0x1C, 0x03, 0};
            if (std::equal(rgb332, rgb332 + 4, masks)) return packed(1, 0xE0, 0x1C, 0x03);
            return std::nullopt;
        }
        case 12: {
            const uint32_t rgb444[4] = {0x0F00, 0x00F0, 0x000F, 0};
            const uint32_t bgr444[4] = {0x000F, 0x00F0, 0x0F00, 0};
            // A 12-bit pixel takes two bytes.
            if (red == 0 || std::equal(rgb444, rgb444 + 4, masks))
                return packed(2, 0xF00, 0xF0, 0xF);
            if (std::equal(bgr444, bgr444 + 4, masks)) return packed(2, 0xF, 0xF0, 0xF00);
            return std::nullopt;
        }
        case 15:
            // Only a bit-field header with a zero red mask gets here: BI_RGB pictures have had
            // defaultMasks give them 5-5-5.
            if (red == 0) return packed(2, 0x7C00, 0x03E0, 0x001F);
            return listed(kSixteenBitMasks, 2, masks);
        case 16:
            if (red == 0) return packed(2, 0xF800, 0x07E0, 0x001F);
            return listed(kSixteenBitMasks, 2, masks);
        case 24:  // only the red mask tells the two byte orders apart
            // Red in the third byte of the pixelAt value, blue in the first: the file's blue,
            // green, red byte order.
            if (red == 0 || red == 0x00FF0000) return packed(3, 0x00FF0000, 0x0000FF00, 0x000000FF);
            if (red == 0x000000FF) return packed(3, 0x000000FF, 0x0000FF00, 0x00FF0000);
            return std::nullopt;
        case 32:
            // 32 bits without masks: the top byte is skipped.
            if (red == 0) return packed(4, 0x00FF0000, 0x0000FF00, 0x000000FF);
            return listed(kThirtyTwoBitMasks, 4, masks);
        default:
            return std::nullopt;
    }
}

Rows::Rows(int32_t width, int32_t height, int bytesPerPixel)
    : width(width),
      height(height),
      bytesPerPixel(bytesPerPixel),
      pitch((static_cast<size_t>(width) * static_cast<size_t>(bytesPerPixel) + 3) & ~size_t{3}),
      bytes(pitch * static_cast<size_t>(height), 0) {}

bool readRows(RowSource& source, bool topDown, Rows& rows) {
    // Bytes a packed row takes in the file, then its padding to 4: width 5 at 4 bits gives (20 +
    // 7) / 8 = 3 bytes and 1 of padding.
    const size_t packedPitch =
        (static_cast<size_t>(rows.width) * static_cast<size_t>(source.packedBits) + 7) / 8;
    const size_t padding = (4 - packedPitch % 4) % 4;
    for (int32_t i = 0; i < rows.height; ++i) {
        // A bottom-up file's first row goes last, so rows end up top first either way.
        const int32_t row = topDown ? i : rows.height - 1 - i;
        uint8_t* out = &rows.bytes[static_cast<size_t>(row) * rows.pitch];
        if (source.packedBits != 0) {
            if (!readPackedRow(source, rows.width, out)) return false;
            source.in.skip(padding);  // the last row's may be missing
            continue;
        }
        // An unpacked row is read with its padding, the file's pitch being the same as rows.pitch;
        // nullptr when fewer bytes remain.
        const uint8_t* stored = source.in.bytes(rows.pitch);
        if (stored == nullptr) return false;
        std::memcpy(out, stored, rows.pitch);
        // With 256 colours no byte can be out of range, so the check is skipped.
        if (source.indexed && source.coloursUsed < 256 &&
            std::any_of(out, out + rows.width,
                        [&](uint8_t i) { return i >= source.coloursUsed; })) {
            return false;
        }
    }
    return true;
}

// Runs are a count and a value; a zero count is an escape: 0 ends the row, 1 the picture, 2
// moves right and up by the next two bytes, more is that many stored values (padded to an
// even number of bytes). Offsets count bytes, and a run may go past the row's end into the
// next one; nothing is written outside the picture.
bool readRle(ByteCursor& in, bool rle8, Rows& rows) {
    // RLE pictures are bottom-up: writing starts at the last row and moves up by taking pitch
    // away. Every value takes one byte, RLE4 ones included.
    const auto pitch = static_cast<int64_t>(rows.pitch);
    const int64_t end = pitch * rows.height;
    int64_t row = end - pitch;  // where the row being written starts
    int64_t x = 0;
    auto put = [&](uint8_t value) {
        const int64_t at = row + x++;
        // Positions before the first row or past the last are dropped, not an error.
        if (at >= 0 && at < end) rows.bytes[static_cast<size_t>(at)] = value;
    };
    for (;;) {
        uint8_t count = in.u8();
        const uint8_t value = in.u8();
        if (!in.ok()) return false;
        if (count != 0) {
            for (int i = 0; i < count; ++i) {
                // RLE4 alternates high and low nibble: count 5, value 0x12 gives 1, 2, 1, 2, 1.
                put(rle8 ? value : static_cast<uint8_t>(i % 2 == 0 ? value >> 4 : value & 0x0F));
            }
            continue;
        }
        if (value == 0) {
            x = 0;
            row -= pitch;
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            const uint8_t right = in.u8();
            const uint8_t up = in.u8();
            if (!in.ok()) return false;
            x += right;
            row -= up * pitch;
        } else {
            count = value;
            // RLE4 packs two values a byte: 5 values take 3 bytes.
            const size_t stored = rle8 ? count : (count + 1u) / 2;
            const uint8_t* values = in.bytes(stored);
            if (values == nullptr) return false;
            for (int i = 0; i < count; ++i) {
                put(rle8 ? values[i]
                         : static_cast<uint8_t>(i % 2 == 0 ? values[i / 2] >> 4
                                                           : values[i / 2] & 0x0F));
            }
            // The pad byte that keeps the next run on an even offset: 3 stored bytes are followed
            // by one.
            if (stored % 2 != 0) {
                in.u8();
                if (!in.ok()) return false;
            }
        }
    }
}

// Reads rows last first when bottomUp; with readRows' placement this gives the rows in the order
// the file stores them.
RgbImage toRgb(const Rows& rows, const PixelFormat& format, const Palette& palette, bool bottomUp) {
    const Channel channels[3] = {Channel(format.masks[0]), Channel(format.masks[1]),
                                 Channel(format.masks[2])};
    RgbImage image;
    image.width = rows.width;
    image.height = rows.height;
    image.pixels.resize(static_cast<size_t>(rows.width) * 3 * static_cast<size_t>(rows.height));
    uint8_t* out = image.pixels.data();
    for (int32_t i = 0; i < rows.height; ++i) {
        const int32_t row = bottomUp ? rows.height - 1 - i : i;
        const uint8_t* in = &rows.bytes[static_cast<size_t>(row) * rows.pitch];
        for (int32_t x = 0; x < rows.width; ++x, in += format.bytesPerPixel, out += 3) {
            if (format.indexed) {
                static constexpr std::array<uint8_t, 3> kBlack{};
                // An index at or past the palette's count is drawn black.
                const auto& colour = *in < palette.count ? palette.colours[*in] : kBlack;
                std::copy(colour.begin(), colour.end(), out);
                continue;
            }
            const uint32_t pixel = pixelAt(in, format.bytesPerPixel);
            // Each channel scaled on its own from the pixel's integer value.
            for (int c = 0; c < 3; ++c) out[c] = channels[c].of(pixel);
        }
    }
    return image;
}

}  // namespace bmp
