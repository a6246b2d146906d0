// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/demo_session.h"

namespace Qorlu {

// The path is kept before the writer tries the file, so Path() names it even when opening fails;
// the header written is the recorder's own copy.
bool DemoRecorder::Open(const std::string& filePath, std::string* error) {
    path = filePath;
    return writer.Open(filePath, header, error);
}

void DemoRecorder::FlushIfDue(uint64_t nowMs) {
    // The clock difference is unsigned and lastFlushMs starts at 0. With lastFlushMs 1000, a call
    // at 1400 (400 ms) does nothing and one at 1500 flushes.
    if (nowMs - lastFlushMs < kFlushIntervalMs) return;
    lastFlushMs = nowMs;
    writer.Flush();
}

// `error` is written on failure, so it must not be null. Any header status but Ok refuses the
// file, with the reader's text.
std::unique_ptr<DemoPlayer> DemoPlayer::Open(const std::string& path, std::string* error) {
    std::optional<std::string> bytes = ReadDemoFileBytes(path, kMaxFileBytes);
    if (!bytes) {
        *error = "cannot read the demo file " + path;
        return nullptr;
    }
    std::unique_ptr<DemoPlayer> player(new DemoPlayer(std::move(*bytes)));
    if (player->reader.ReadHeader(&player->header) != DemoReader::Status::Ok) {
        *error = path + ": " + player->reader.Error();
        return nullptr;
    }
    return player;
}

const DemoEvent* DemoPlayer::Peek() {
    // One event is held in `next` until Pop, so repeated Peeks return the same event without
    // reading further.
    if (!next) {
        DemoEvent event;
        if (!reader.Next(&event)) return nullptr;
        next = std::move(event);
    }
    return &*next;
}

}  // namespace Qorlu
