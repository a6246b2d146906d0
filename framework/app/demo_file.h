// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The demo file: one recorded run of the program. A header names what the
// run needs to be played again (the format, the program's version, the
// random seed, the data pack, the first screen and a copy of the player
// files as they stood), followed by a stream of events, each stamped with
// the logical update after which it was handled.
//
// Every number is little-endian. The header ends in a CRC-32 of its bytes;
// each event ends in a Fletcher-16 of its own, so a torn or damaged tail is
// found where it starts and everything before it still plays.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/app/app_message.h"

namespace Qorlu {

struct DemoHeader {
    // Version 2 keeps mouse positions in game coordinates, so that a demo
    // plays the same in a window of any size; version 1 kept the recorder's
    // window coordinates and still plays, mapped to the viewer's window.
    static constexpr uint32_t kFormatVersion = 2;
    static constexpr uint32_t kOldestFormatVersion = 1;
    static constexpr uint32_t kFirstGameSpaceVersion = 2;
    // Bounds the reader holds a file to; a recorder never comes near them.
    static constexpr size_t kMaxTextBytes = 4096;
    static constexpr size_t kMaxFiles = 16;
    static constexpr size_t kMaxFileBytes = 16u << 20;
    static constexpr size_t kMaxHeaderBytes = 64u << 20;

    uint32_t formatVersion = kFormatVersion;
    std::string programVersion;
    uint32_t seed = 0;
    // Who made the data the run was played on; playback refuses another.
    std::string dataPackId;
    // The screen the run started on, as the program names it.
    std::string startBoard;
    // The player files (plain names, no folders) and the program's settings.
    std::vector<std::pair<std::string, std::string>> files;
};

enum class DemoEventKind : uint8_t {
    Message = 1,      // one window message handed to the widget tree
    Clipboard = 2,    // the text a clipboard read returned
    LoadingDone = 3,  // loading finished before this update
    MouseInside = 4,  // the mouse entered or left the window
    End = 5,          // the recording stopped here
};

struct DemoEvent {
    static constexpr size_t kMaxClipboardBytes = 64u << 10;

    DemoEventKind kind = DemoEventKind::End;
    uint32_t update = 0;
    AppMessage message;   // Message
    std::string text;     // Clipboard
    bool inside = false;  // MouseInside
};

// A plain file name a snapshot may hold: no folder parts, nothing hidden.
bool IsPlainDemoFileName(std::string_view name);

// Serialised forms, used by the writer (and by tests that build damaged files).
std::string EncodeDemoHeader(const DemoHeader& header);
std::string EncodeDemoEvent(const DemoEvent& event);

// Appends events to a file as they happen. Events are collected in memory
// and written out by Flush (the recorder calls it at least once a second);
// WritePendingFromSignal writes what is pending with nothing but write(2),
// so that a crash handler can save the last moments.
class DemoWriter {
public:
    DemoWriter() = default;
    ~DemoWriter();
    DemoWriter(const DemoWriter&) = delete;
    DemoWriter& operator=(const DemoWriter&) = delete;

    // Creates (replaces) the file and writes the header at once.
    bool Open(const std::string& path, const DemoHeader& header, std::string* error);
    void Append(const DemoEvent& event);
    // Hands every pending event to the system, where it outlives a crash of
    // the program. False on a write error (the file stays as far as it got).
    bool Flush();
    // Writes the End event, flushes to the disk and closes.
    bool Close(uint32_t finalUpdate);
    bool IsOpen() const { return fd >= 0; }
    // Async-signal-safe: writes the pending bytes, then the End event.
    void WritePendingFromSignal(uint32_t finalUpdate);

private:
    // Fixed storage, so that the signal path never meets a reallocation.
    static constexpr size_t kBufferBytes = 256u << 10;
    bool WriteAll(const char* data, size_t size);

    int fd = -1;
    char buffer[kBufferBytes];
    volatile size_t pending = 0;
};

// Reads a demo file with every length and count bounded. The header is read
// whole or refused; events are read one at a time until the end or the
// first damage, which Error() then describes.
class DemoReader {
public:
    enum class Status { Ok, NotADemo, OtherVersion, Damaged };

    // Takes the whole file's bytes.
    explicit DemoReader(std::string bytes);

    Status ReadHeader(DemoHeader* header);
    // False at the end or at damage; Ended() tells which.
    bool Next(DemoEvent* event);
    bool Ended() const { return ended; }
    const std::string& Error() const { return error; }
    size_t Offset() const { return at; }

private:
    bool Fail(const std::string& what);

    std::string data;
    size_t at = 0;
    uint32_t lastUpdate = 0;
    bool ended = false;
    bool failed = false;
    std::string error;
};

// The whole file, at most `limit` bytes of it; nullopt when unreadable.
std::optional<std::string> ReadDemoFileBytes(const std::string& path, size_t limit);

}  // namespace Qorlu
