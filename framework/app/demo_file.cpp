// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/demo_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace Qorlu {

namespace {

// The first bytes of every demo file; ReadHeader checks them before anything else and answers
// NotADemo if they differ.
constexpr char kMagic[8] = {'Q', 'O', 'R', 'L', 'U', 'D', 'M', 'O'};
// Bounds ReadMessage accepts for coordinates, key codes and wheel deltas; a recorded value outside
// them makes the event damaged.
constexpr int32_t kMaxCoordinate = 1 << 20;
constexpr int32_t kMaxKey = 0xFFFF;
constexpr int32_t kMaxWheel = 120 * 10000;
// Any kind number above Close's is rejected on reading.
constexpr uint8_t kLastMessageKind = uint8_t(AppMessageKind::Close);

// The message's four booleans packed into one byte; a byte with any bit outside kAllFlags is
// rejected.
enum MessageFlags : uint8_t { kDoubleClick = 1, kCtrl = 2, kAlt = 4, kActive = 8, kAllFlags = 15 };

// Bitwise CRC-32 over the header body, starting from all ones and inverted at the end. `0u - (crc
// & 1u)` is all ones when the low bit is set and zero otherwise, so the polynomial is XORed in
// without a branch.
uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Two running sums modulo 255, with `b` in the high byte: bytes {1, 2} give a = 3 and b = 4, so
// 0x0403.
uint16_t Fletcher16(std::string_view bytes) {
    uint32_t a = 0, b = 0;
    for (unsigned char c : bytes) {
        a = (a + c) % 255;
        b = (b + a) % 255;
    }
    return uint16_t(b << 8 | a);
}

void PutU8(std::string& out, uint8_t v) { out += char(v); }
void PutU16(std::string& out, uint16_t v) {
    out += char(v & 0xFF);
    out += char(v >> 8);
}
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
}
void PutI32(std::string& out, int32_t v) { PutU32(out, uint32_t(v)); }
void PutText(std::string& out, std::string_view text) {
    PutU32(out, uint32_t(text.size()));
    out.append(text);
}

// Reads from a byte range; every read is checked against what is left.
class Cursor {
public:
    Cursor(std::string_view bytes) : bytes(bytes) {}
    bool U8(uint8_t* v) {
        if (!Need(1)) return false;
        *v = uint8_t(bytes[at++]);
        return true;
    }
    bool U16(uint16_t* v) {
        if (!Need(2)) return false;
        *v = uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8);
        at += 2;
        return true;
    }
    bool U32(uint32_t* v) {
        if (!Need(4)) return false;
        uint32_t r = 0;
        for (int i = 0; i < 4; ++i) r |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
        at += 4;
        *v = r;
        return true;
    }
    bool I32(int32_t* v) {
        uint32_t u = 0;
        if (!U32(&u)) return false;
        *v = int32_t(u);
        return true;
    }
    // A length over `limit` fails without setting ranOut, so it counts as damage; only a short
    // read counts as a cut.
    bool Text(std::string* out, size_t limit) {
        uint32_t size = 0;
        if (!U32(&size) || size > limit || !Need(size)) return false;
        out->assign(bytes.substr(at, size));
        at += size;
        return true;
    }
    size_t Left() const { return bytes.size() - at; }
    size_t Used() const { return at; }
    // Whether a read failed for want of bytes (a cut), not for its value.
    bool RanOut() const { return ranOut; }

private:
    bool Need(size_t n) {
        ranOut = ranOut || Left() < n;
        return Left() >= n;
    }

    std::string_view bytes;
    size_t at = 0;
    bool ranOut = false;
};

// 20 bytes in a fixed order that ReadMessage must follow: kind, key, x, y, button, flags, wheel,
// size.
void PutMessage(std::string& out, const AppMessage& m) {
    PutU8(out, uint8_t(m.kind));
    PutI32(out, m.key);
    PutI32(out, m.x);
    PutI32(out, m.y);
    PutU8(out, uint8_t(m.button));
    uint8_t flags =
        (m.doubleClick ? kDoubleClick : 0) | (m.ctrl ? kCtrl : 0) | (m.alt ? kAlt : 0) | (m.active ? kActive : 0);
    PutU8(out, flags);
    PutI32(out, m.wheelDelta);
    PutU8(out, uint8_t(m.size));
}

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

bool ReadMessage(Cursor& in, AppMessage* m) {
    uint8_t kind = 0, button = 0, flags = 0, size = 0;
    int32_t key = 0, x = 0, y = 0, wheel = 0;
    if (!in.U8(&kind) || !in.I32(&key) || !in.I32(&x) || !in.I32(&y) || !in.U8(&button) || !in.U8(&flags) ||
        !in.I32(&wheel) || !in.U8(&size))
        return false;
    // A value outside its enum or bound rejects the message. *m is changed only after every check
    // passes, and fields the file does not store are reset to their defaults.
    if (kind > kLastMessageKind || button > uint8_t(MouseButton::Middle) || (flags & ~kAllFlags) != 0 ||
        size > uint8_t(SizeRequest::Maximize) || !InRange(key, 0, kMaxKey) ||
        !InRange(x, -kMaxCoordinate, kMaxCoordinate) || !InRange(y, -kMaxCoordinate, kMaxCoordinate) ||
        !InRange(wheel, -kMaxWheel, kMaxWheel))
        return false;
    *m = AppMessage();
    m->kind = AppMessageKind(kind);
    m->key = key;
    m->x = x;
    m->y = y;
    m->button = MouseButton(button);
    m->doubleClick = flags & kDoubleClick;
    m->ctrl = flags & kCtrl;
    m->alt = flags & kAlt;
    m->active = flags & kActive;
    m->wheelDelta = wheel;
    m->size = SizeRequest(size);
    return true;
}

}  // namespace

bool IsPlainDemoFileName(std::string_view name) {
    // Rejects any path separator, NUL or leading dot (so "." and ".." too), and lengths outside
    // 1..255.
    if (name.empty() || name.size() > 255 || name[0] == '.') return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

// Layout: magic, format version, body size, body, then the CRC of the body alone. The version
// written is the header's own, which ReadHeader checks against the range it reads.
std::string EncodeDemoHeader(const DemoHeader& header) {
    std::string body;
    PutText(body, header.programVersion);
    PutU32(body, header.seed);
    PutText(body, header.dataPackId);
    PutText(body, header.startBoard);
    PutU32(body, uint32_t(header.files.size()));
    for (const auto& [name, contents] : header.files) {
        PutText(body, name);
        PutText(body, contents);
    }
    std::string out(kMagic, sizeof kMagic);
    PutU32(out, header.formatVersion);
    PutU32(out, uint32_t(body.size()));
    out += body;
    PutU32(out, Crc32(body));
    return out;
}

// Kind, update and payload, then a Fletcher16 of all those bytes. LoadingDone and End carry no
// payload and take 7 bytes, the shape WritePendingFromSignal builds by hand.
std::string EncodeDemoEvent(const DemoEvent& event) {
    std::string out;
    PutU8(out, uint8_t(event.kind));
    PutU32(out, event.update);
    switch (event.kind) {
        case DemoEventKind::Message: PutMessage(out, event.message); break;
        case DemoEventKind::Clipboard:
            PutText(out, std::string_view(event.text).substr(0, DemoEvent::kMaxClipboardBytes));
            break;
        case DemoEventKind::MouseInside: PutU8(out, event.inside ? 1 : 0); break;
        case DemoEventKind::LoadingDone:
        case DemoEventKind::End: break;
    }
    PutU16(out, Fletcher16(out));
    return out;
}

// --- Writer -----------------------------------------------------------------

DemoWriter::~DemoWriter() {
    if (fd >= 0) ::close(fd);
}

bool DemoWriter::Open(const std::string& path, const DemoHeader& header, std::string* error) {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = "cannot create " + path + ": " + std::strerror(errno);
        return false;
    }
    // The header bypasses the buffer and is synced to disk before any event is recorded.
    const std::string bytes = EncodeDemoHeader(header);
    if (!WriteAll(bytes.data(), bytes.size())) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
        ::close(fd);
        // With fd at -1, later Append, Flush and Close do nothing.
        fd = -1;
        return false;
    }
    ::fdatasync(fd);
    return true;
}

void DemoWriter::Append(const DemoEvent& event) {
    if (fd < 0) return;
    const std::string bytes = EncodeDemoEvent(event);
    // Flushing first keeps events in order even when this one then goes straight to the file;
    // write failures here are not reported.
    if (pending + bytes.size() > kBufferBytes) Flush();
    // An event larger than the whole buffer (a huge clipboard text) goes
    // straight to the file.
    if (bytes.size() > kBufferBytes) {
        WriteAll(bytes.data(), bytes.size());
        return;
    }
    std::memcpy(buffer + pending, bytes.data(), bytes.size());
    pending = pending + bytes.size();
}

// Retries writes interrupted by a signal and carries on after partial writes; a write of zero
// bytes counts as failure.
bool DemoWriter::WriteAll(const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

bool DemoWriter::Flush() {
    if (fd < 0) return false;
    bool ok = WriteAll(buffer, pending);
    // pending is cleared even on failure, so bytes that failed are not tried again.
    pending = 0;
    return ok;
}

bool DemoWriter::Close(uint32_t finalUpdate) {
    if (fd < 0) return false;
    DemoEvent end;
    end.kind = DemoEventKind::End;
    end.update = finalUpdate;
    // The End event goes through the buffer, so Flush writes it together with everything before
    // it.
    Append(end);
    bool ok = Flush() && ::fdatasync(fd) == 0;
    // close runs even when the flush or sync failed, and its own failure also makes the result
    // false.
    ok = ::close(fd) == 0 && ok;
    fd = -1;
    return ok;
}

void DemoWriter::WritePendingFromSignal(uint32_t finalUpdate) {
    if (fd < 0) return;
    size_t size = pending;
    // pending is read once and checked against the buffer size before the buffer is written.
    if (size <= kBufferBytes) WriteAll(buffer, size);
    pending = 0;
    // Built by hand: the encoder allocates.
    char end[7];
    end[0] = char(DemoEventKind::End);
    for (int i = 0; i < 4; ++i) end[1 + i] = char((finalUpdate >> (8 * i)) & 0xFF);
    // Fletcher16 inlined over the kind byte and the four update bytes. `a` is stored first and `b`
    // second, matching PutU16's little-endian b << 8 | a.
    uint32_t a = 0, b = 0;
    for (int i = 0; i < 5; ++i) {
        a = (a + uint8_t(end[i])) % 255;
        b = (b + a) % 255;
    }
    end[5] = char(a);
    end[6] = char(b);
    WriteAll(end, sizeof end);
    ::fsync(fd);
}

// --- Reader -----------------------------------------------------------------

DemoReader::DemoReader(std::string bytes) : data(std::move(bytes)) {}

// Failure is sticky: Next returns false from then on, and `error` keeps the reason.
bool DemoReader::Fail(const std::string& what) {
    failed = true;
    error = what;
    return false;
}

DemoReader::Status DemoReader::ReadHeader(DemoHeader* header) {
    Cursor in(data);
    // The magic is checked first, so a file of another kind is NotADemo rather than Damaged.
    if (data.size() < sizeof kMagic || data.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0) {
        Fail("not a demo file");
        return Status::NotADemo;
    }
    Cursor head(std::string_view(data).substr(sizeof kMagic));
    uint32_t version = 0, size = 0;
    if (!head.U32(&version)) {
        Fail("the demo file is cut short in its header");
        return Status::Damaged;
    }
    // The version is checked before the size and CRC, so a file of another format is reported as
    // OtherVersion even if the rest would not parse.
    if (version < DemoHeader::kOldestFormatVersion || version > DemoHeader::kFormatVersion) {
        Fail("the demo file has format version " + std::to_string(version) + "; this program reads versions " +
             std::to_string(DemoHeader::kOldestFormatVersion) + " to " + std::to_string(DemoHeader::kFormatVersion));
        return Status::OtherVersion;
    }
    // size_t(size) + 4 leaves room for the CRC after the body without 32-bit overflow.
    if (!head.U32(&size) || size > DemoHeader::kMaxHeaderBytes || head.Left() < size_t(size) + 4) {
        Fail("the demo file is cut short in its header");
        return Status::Damaged;
    }
    // Magic, version and size take 16 bytes. With a size of 40, the body is bytes 16..55, the CRC
    // 56..59, and events start at 60.
    const size_t bodyStart = sizeof kMagic + 8;
    std::string_view body = std::string_view(data).substr(bodyStart, size);
    Cursor crcAt(std::string_view(data).substr(bodyStart + size, 4));
    uint32_t crc = 0;
    crcAt.U32(&crc);
    if (crc != Crc32(body)) {
        Fail("the demo file's header is damaged");
        return Status::Damaged;
    }

    DemoHeader h;
    Cursor b(body);
    uint32_t count = 0;
    // Fields are read in the order EncodeDemoHeader writes them. count is bounded before the loop,
    // so a huge count fails at once; leftover body bytes are malformed too.
    bool ok = b.Text(&h.programVersion, DemoHeader::kMaxTextBytes) && b.U32(&h.seed) &&
              b.Text(&h.dataPackId, DemoHeader::kMaxTextBytes) && b.Text(&h.startBoard, DemoHeader::kMaxTextBytes) &&
              b.U32(&count) && count <= DemoHeader::kMaxFiles;
    for (uint32_t i = 0; ok && i < count; ++i) {
        std::string name, contents;
        ok = b.Text(&name, DemoHeader::kMaxTextBytes) && IsPlainDemoFileName(name) &&
             b.Text(&contents, DemoHeader::kMaxFileBytes);
        if (ok) h.files.emplace_back(std::move(name), std::move(contents));
    }
    if (!ok || b.Left() != 0) {
        Fail("the demo file's header is malformed");
        return Status::Damaged;
    }
    h.formatVersion = version;
    *header = std::move(h);
    at = bodyStart + size + 4;
    return Status::Ok;
}

bool DemoReader::Next(DemoEvent* event) {
    if (ended || failed) return false;
    // Every demo ends with an End event, so running out of bytes before one means the file was
    // cut.
    if (at == data.size()) return Fail("the demo file ends without its closing mark (cut short)");
    Cursor in(std::string_view(data).substr(at));
    uint8_t kind = 0;
    DemoEvent e;
    bool ok = in.U8(&kind) && in.U32(&e.update);
    // If the kind or update could not be read, the End case reads no payload, and RanOut from that
    // short read reports a cut below.
    switch (ok ? DemoEventKind(kind) : DemoEventKind::End) {
        case DemoEventKind::Message: ok = ReadMessage(in, &e.message); break;
        case DemoEventKind::Clipboard: ok = in.Text(&e.text, DemoEvent::kMaxClipboardBytes); break;
        case DemoEventKind::MouseInside: {
            uint8_t inside = 0;
            ok = in.U8(&inside) && inside <= 1;
            e.inside = inside == 1;
            break;
        }
        case DemoEventKind::LoadingDone:
        case DemoEventKind::End: break;
        default: ok = false;
    }
    // Measured before the checksum is read, so the checksum covers the kind, update and payload.
    const size_t used = in.Used();
    uint16_t check = 0;
    ok = ok && in.U16(&check);
    if (!ok && in.RanOut()) return Fail("the demo file is cut short at byte " + std::to_string(at));
    // An update lower than the previous event's is damage.
    if (!ok || check != Fletcher16(std::string_view(data).substr(at, used)) || e.update < lastUpdate)
        return Fail("the demo file is damaged at byte " + std::to_string(at));
    e.kind = DemoEventKind(kind);
    at += used + 2;
    lastUpdate = e.update;
    if (e.kind == DemoEventKind::End) ended = true;
    *event = std::move(e);
    return true;
}

std::optional<std::string> ReadDemoFileBytes(const std::string& path, size_t limit) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string bytes;
    char chunk[1 << 16];
    size_t n;
    // Reads at most `limit` bytes, and anything beyond is left unread without notice. A file that
    // cannot be opened, or a read error, gives nullopt; an empty file gives an empty string.
    while (bytes.size() < limit && (n = std::fread(chunk, 1, std::min(sizeof chunk, limit - bytes.size()), file)) > 0)
        bytes.append(chunk, n);
    bool bad = std::ferror(file);
    std::fclose(file);
    if (bad) return std::nullopt;
    return bytes;
}

}  // namespace Qorlu
