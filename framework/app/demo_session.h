// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recording or a playback in progress: the file and where in it the run
// stands. The application base drives both from its main loop.

#include <memory>
#include <optional>
#include <string>

#include "framework/app/demo_file.h"

namespace Qorlu {

class DemoRecorder {
public:
    // Events are handed to the system at least this often (real time).
    static constexpr uint64_t kFlushIntervalMs = 500;

    explicit DemoRecorder(DemoHeader header) : header(std::move(header)) {}

    DemoHeader& Header() { return header; }
    const std::string& Path() const { return path; }
    bool Open(const std::string& filePath, std::string* error);
    void Record(const DemoEvent& event) { writer.Append(event); }
    void FlushIfDue(uint64_t nowMs);
    bool Close(uint32_t finalUpdate) { return writer.Close(finalUpdate); }
    // From a fatal-signal handler.
    void SaveFromSignal(uint32_t finalUpdate) { writer.WritePendingFromSignal(finalUpdate); }

private:
    DemoHeader header;
    std::string path;
    DemoWriter writer;
    uint64_t lastFlushMs = 0;
};

class DemoPlayer {
public:
    // The largest demo file read (hours of play take a few megabytes).
    static constexpr size_t kMaxFileBytes = 256u << 20;

    // Reads the file and its header; null with `error` when it cannot play.
    static std::unique_ptr<DemoPlayer> Open(const std::string& path, std::string* error);

    const DemoHeader& Header() const { return header; }
    // The next event, or null at the end or at damage.
    const DemoEvent* Peek();
    void Pop() { next.reset(); }
    // The damage that stopped the stream; empty when it ended cleanly or
    // has not ended yet.
    std::string Damage() const { return reader.Ended() ? std::string() : reader.Error(); }

private:
    explicit DemoPlayer(std::string bytes) : reader(std::move(bytes)) {}

    DemoReader reader;
    DemoHeader header;
    std::optional<DemoEvent> next;
};

}  // namespace Qorlu
