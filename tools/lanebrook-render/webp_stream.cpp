// The animated WebP container (RIFF: VP8X, ANIM, then one ANMF chunk a frame) written as the
// frames come, with each frame encoded on its own by libwebp.
#include "tools/lanebrook-render/webp_stream.h"

#include <webp/encode.h>

#include <algorithm>
#include <cstring>

namespace {

// The animation is for showing: lossy at a quality where the lane's lines stay sharp.
constexpr float kWebpQuality = 80.0f;
constexpr int kWebpMethod = 2;  // 0 (fast) to 6 (small); 2 keeps encoding under the drawing

// The RIFF size field counts the file less its first 8 bytes, in 32 bits and even.
constexpr uint64_t kMaxFileBytes = (uint64_t{1} << 32) - 2;
constexpr uint64_t kMaxFrameMs = 0xFF'FFFF;  // an ANMF frame's 24-bit duration
constexpr size_t kRiffHeaderBytes = 12;      // "RIFF", size, "WEBP"
constexpr size_t kChunkHeaderBytes = 8;      // fourcc, size
constexpr uint8_t kAnimationFlag = 0x02;     // VP8X: the file is an animation
constexpr uint8_t kDoNotBlend = 0x02;        // ANMF: each frame covers the whole canvas

void putLe(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void putChunkHeader(std::vector<uint8_t>& out, const char* fourcc, uint64_t size) {
    out.insert(out.end(), fourcc, fourcc + 4);
    putLe(out, size, 4);
}

std::vector<uint8_t> fileHeader(int width, int height) {
    std::vector<uint8_t> out;
    putChunkHeader(out, "RIFF", 0);  // its size is written at the end
    out.insert(out.end(), {'W', 'E', 'B', 'P'});
    putChunkHeader(out, "VP8X", 10);
    putLe(out, kAnimationFlag, 4);
    putLe(out, width - 1, 3);
    putLe(out, height - 1, 3);
    putChunkHeader(out, "ANIM", 6);
    putLe(out, 0xFFFF'FFFF, 4);  // background: white, though every frame covers it
    putLe(out, 0, 2);            // loop forever
    return out;
}

// The frame's image chunks from a whole still WebP file: after its RIFF header, less a VP8X.
std::vector<uint8_t> imageChunks(const uint8_t* file, size_t size) {
    size_t at = kRiffHeaderBytes;
    if (size >= at + kChunkHeaderBytes && std::memcmp(file + at, "VP8X", 4) == 0)
        at += kChunkHeaderBytes + 10;
    return std::vector<uint8_t>(file + std::min(at, size), file + size);
}

}  // namespace

bool WebpStream::open(int dirFd, const std::string& dir, const std::string& name, int width,
                      int height, std::string& error) {
    width_ = width;
    height_ = height;
    const std::vector<uint8_t> header = fileHeader(width, height);
    return file_.create(dirFd, dir, name, error) &&
           file_.append(header.data(), header.size(), error);
}

bool WebpStream::add(uint64_t ms, const std::vector<uint8_t>& rgb, std::string& error) {
    if (full_ || (!shown_.empty() && rgb == shownRgb_)) return true;
    if (!shown_.empty() && !writeShown(ms, error)) return false;
    if (full_) return true;
    shownRgb_ = rgb;
    shownFromMs_ = ms;
    return encode(rgb, error);
}

bool WebpStream::finish(uint64_t endMs, std::string& error) {
    if (!shown_.empty() && !full_ && !writeShown(endMs, error)) return false;
    uint8_t riffSize[4];
    for (int i = 0; i < 4; ++i) riffSize[i] = static_cast<uint8_t>((file_.size() - 8) >> (8 * i));
    return file_.overwrite(4, riffSize, sizeof riffSize, error) && file_.commit(error);
}

std::string WebpStream::note() const {
    if (!full_) return {};
    return "the animation ends at " + std::to_string(fullFromMs_) +
           " ms: a WebP file holds at most 4 GiB (every PNG is written)";
}

bool WebpStream::encode(const std::vector<uint8_t>& rgb, std::string& error) {
    WebPConfig config;
    WebPPicture picture;
    WebPMemoryWriter writer;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) {
        error = "cannot set up the animation's encoder (libwebp)";
        return false;
    }
    config.quality = kWebpQuality;
    config.method = kWebpMethod;
    picture.width = width_;
    picture.height = height_;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    const bool encoded =
        WebPPictureImportRGB(&picture, rgb.data(), width_ * 3) && WebPEncode(&config, &picture);
    if (encoded)
        shown_ = imageChunks(writer.mem, writer.size);
    else
        error = "cannot encode a frame of the animation (libwebp error " +
                std::to_string(picture.error_code) + ")";
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
    return encoded;
}

// Writes the frame shown now, lasting until `endMs`: in pieces when it lasts longer than one
// frame may say. A piece that would take the file past its size ends the animation instead.
bool WebpStream::writeShown(uint64_t endMs, std::string& error) {
    for (uint64_t from = shownFromMs_; from < endMs;) {
        const uint64_t ms = std::min(endMs - from, kMaxFrameMs);
        std::vector<uint8_t> head;
        putChunkHeader(head, "ANMF", 16 + shown_.size());
        putLe(head, 0, 6);  // at the canvas' top left corner
        putLe(head, width_ - 1, 3);
        putLe(head, height_ - 1, 3);
        putLe(head, ms, 3);
        head.push_back(kDoNotBlend);
        if (file_.size() + head.size() + shown_.size() > kMaxFileBytes) {
            full_ = true;
            fullFromMs_ = from;
            return true;
        }
        if (!file_.append(head.data(), head.size(), error) ||
            !file_.append(shown_.data(), shown_.size(), error))
            return false;
        from += ms;
    }
    return true;
}
