// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/demo_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace Qorlu {
namespace {

// Fills every header field. The profile bytes are built with an explicit length of 4 so that the
// embedded NUL bytes survive into the std::string.
DemoHeader SampleHeader() {
    DemoHeader header;
    header.programVersion = "1.0";
    header.seed = 123456789;
    header.dataPackId = "0123456789abcdef";
    header.startBoard = "data/loadscreen.xml";
    header.files = {{"settings.ini", "[Qorlu]\nMuted=1\n"}, {"profiles.names", std::string("A\0l\0", 4)}};
    return header;
}

// One event of each kind, with every message field away from its default.
std::vector<DemoEvent> SampleEvents() {
    // The six events share no positional meaning. Events 1 and 2 both use update 17, which shows
    // that equal updates are allowed and only going backwards is damage.
    std::vector<DemoEvent> events(6);
    events[0].kind = DemoEventKind::MouseInside;
    events[0].inside = true;
    events[1].kind = DemoEventKind::Message;
    events[1].update = 17;
    // The negative x and the y near 600 check that positions are stored whole, including negative
    // values.
    events[1].message = AppMessage::MouseDown(-3, 599, MouseButton::Right, true);
    events[1].message.ctrl = true;
    events[2].kind = DemoEventKind::Message;
    events[2].update = 17;
    // 0x0416 is above 0xFF, so its reading back shows that more than the low byte of the key is
    // stored.
    events[2].message = AppMessage::Char(0x0416);
    events[2].message.alt = true;
    events[3].kind = DemoEventKind::Clipboard;
    events[3].update = 40;
    events[3].text = "pasted name";
    events[4].kind = DemoEventKind::LoadingDone;
    events[4].update = 1900;
    events[5].kind = DemoEventKind::Message;
    events[5].update = 2000;
    // A negative wheel delta checks that the sign survives.
    events[5].message = AppMessage::Wheel(10, 20, -240);
    return events;
}

// Builds an End event. All other fields keep their defaults.
DemoEvent EndAt(uint32_t update) {
    DemoEvent end;
    end.kind = DemoEventKind::End;
    end.update = update;
    return end;
}

// Writes the header, the six events and an End at 2500, which is later than every sample update.
std::string SampleFile() {
    std::string bytes = EncodeDemoHeader(SampleHeader());
    for (const DemoEvent& e : SampleEvents()) bytes += EncodeDemoEvent(e);
    return bytes + EncodeDemoEvent(EndAt(2500));
}

// Compares field by field, because DemoEvent is not compared whole here. Enums are cast to int so
// that failures print numbers.
void ExpectSameEvent(const DemoEvent& a, const DemoEvent& b) {
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.update, b.update);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.inside, b.inside);
    const AppMessage &m = a.message, &n = b.message;
    EXPECT_EQ(int(m.kind), int(n.kind));
    EXPECT_EQ(m.key, n.key);
    EXPECT_EQ(m.x, n.x);
    EXPECT_EQ(m.y, n.y);
    EXPECT_EQ(int(m.button), int(n.button));
    EXPECT_EQ(m.doubleClick, n.doubleClick);
    EXPECT_EQ(m.ctrl, n.ctrl);
    EXPECT_EQ(m.alt, n.alt);
    EXPECT_EQ(m.wheelDelta, n.wheelDelta);
}

// Reads until Next fails. Ended and Error then tell whether an End was reached or what stopped the
// reading.
std::vector<DemoEvent> ReadAll(DemoReader& reader) {
    std::vector<DemoEvent> events;
    DemoEvent e;
    while (reader.Next(&e)) events.push_back(e);
    return events;
}

TEST(DemoFile, HeaderAndEveryKindOfEventReadBackAsWritten) {
    DemoReader reader(SampleFile());
    DemoHeader header;
    ASSERT_EQ(reader.ReadHeader(&header), DemoReader::Status::Ok) << reader.Error();
    EXPECT_EQ(header.programVersion, "1.0");
    EXPECT_EQ(header.seed, 123456789u);
    EXPECT_EQ(header.dataPackId, "0123456789abcdef");
    EXPECT_EQ(header.startBoard, "data/loadscreen.xml");
    EXPECT_EQ(header.files, SampleHeader().files);

    std::vector<DemoEvent> events = ReadAll(reader);
    std::vector<DemoEvent> expected = SampleEvents();
    expected.push_back(EndAt(2500));
    ASSERT_EQ(events.size(), expected.size());
    for (size_t i = 0; i < events.size(); ++i) ExpectSameEvent(events[i], expected[i]);
    // Ended is true only because the End event was read. A clean read leaves Error empty.
    EXPECT_TRUE(reader.Ended());
    EXPECT_TRUE(reader.Error().empty());
}

// A file cut anywhere gives every event that lies wholly before the cut,
// nothing more, and says that it was cut.
TEST(DemoFile, AFileCutAnywhereReadsUpToTheCutAndSaysSo) {
    // eventEnds holds the byte offset just past each sample event. The End event is not counted,
    // and cuts stop before the last byte, so the End is never whole and Ended must stay false.
    const std::string whole = SampleFile();
    const size_t headerSize = EncodeDemoHeader(SampleHeader()).size();
    std::vector<size_t> eventEnds;
    size_t end = headerSize;
    for (const DemoEvent& e : SampleEvents()) eventEnds.push_back(end += EncodeDemoEvent(e).size());

    for (size_t cut = 0; cut < whole.size(); ++cut) {
        DemoReader reader(whole.substr(0, cut));
        DemoHeader header;
        DemoReader::Status status = reader.ReadHeader(&header);
        // Any cut inside the header makes ReadHeader fail. A cut exactly at headerSize reads the
        // header and no events.
        if (cut < headerSize) {
            EXPECT_NE(status, DemoReader::Status::Ok) << "cut at " << cut;
            continue;
        }
        ASSERT_EQ(status, DemoReader::Status::Ok) << "cut at " << cut;
        size_t whole_events = 0;
        while (whole_events < eventEnds.size() && eventEnds[whole_events] <= cut) ++whole_events;
        EXPECT_EQ(ReadAll(reader).size(), whole_events) << "cut at " << cut;
        EXPECT_FALSE(reader.Ended());
        EXPECT_NE(reader.Error().find("cut short"), std::string::npos) << reader.Error();
    }
}

// Flips a byte at the start of the second event and at two later offsets. Each flip must stop the
// reading after the first event, with an error naming the offset where the second event starts.
TEST(DemoFile, AChangedByteStopsReadingAtTheEventItHits) {
    const std::string whole = SampleFile();
    const size_t headerSize = EncodeDemoHeader(SampleHeader()).size();
    const size_t second = headerSize + EncodeDemoEvent(SampleEvents()[0]).size();
    for (size_t at : {second, second + 3, second + 10}) {
        std::string damaged = whole;
        damaged[at] = char(damaged[at] ^ 0x40);
        DemoReader reader(damaged);
        DemoHeader header;
        ASSERT_EQ(reader.ReadHeader(&header), DemoReader::Status::Ok);
        EXPECT_EQ(ReadAll(reader).size(), 1u) << "byte " << at;
        EXPECT_NE(reader.Error().find("damaged at byte " + std::to_string(second)), std::string::npos)
            << reader.Error();
    }
    // In the header: refused whole.
    for (size_t at : {size_t(20), headerSize - 5}) {
        std::string damaged = whole;
        damaged[at] = char(damaged[at] ^ 0x01);
        DemoReader reader(damaged);
        DemoHeader header;
        EXPECT_EQ(reader.ReadHeader(&header), DemoReader::Status::Damaged) << "byte " << at;
    }
}

// An event with update 49 after one with 50 counts as damage. Reading stops after the first event.
TEST(DemoFile, EventsGoingBackInTimeAreDamage) {
    std::string bytes = EncodeDemoHeader(SampleHeader());
    // EndAt is used only to get a default event. Its kind is replaced.
    DemoEvent late = EndAt(0);
    late.kind = DemoEventKind::LoadingDone;
    late.update = 50;
    DemoEvent early = late;
    early.update = 49;
    bytes += EncodeDemoEvent(late) + EncodeDemoEvent(early);
    DemoReader reader(bytes);
    DemoHeader header;
    ASSERT_EQ(reader.ReadHeader(&header), DemoReader::Status::Ok);
    EXPECT_EQ(ReadAll(reader).size(), 1u);
    EXPECT_NE(reader.Error().find("damaged"), std::string::npos);
}

// Byte 8 holds the low byte of the format version. Both 0 and one past kFormatVersion are refused
// as OtherVersion, with the number in the error.
TEST(DemoFile, OtherFormatsAndForeignFilesAreRefusedWithAReason) {
    DemoHeader header;
    for (int version : {0, int(DemoHeader::kFormatVersion) + 1}) {
        std::string other = SampleFile();
        other[8] = char(version);  // the format version's low byte
        DemoReader otherVersion(other);
        EXPECT_EQ(otherVersion.ReadHeader(&header), DemoReader::Status::OtherVersion) << version;
        EXPECT_NE(otherVersion.Error().find("format version " + std::to_string(version)), std::string::npos)
            << otherVersion.Error();
    }
    // The previous version, whose mouse positions were the window's, still reads.
    std::string previous = SampleFile();
    // kOldestFormatVersion is still read, and the header reports that version, so a caller can
    // treat its mouse positions differently.
    previous[8] = char(DemoHeader::kOldestFormatVersion);
    DemoReader older(previous);
    EXPECT_EQ(older.ReadHeader(&header), DemoReader::Status::Ok) << older.Error();
    EXPECT_EQ(header.formatVersion, DemoHeader::kOldestFormatVersion);

    // Bytes that do not start like a demo give NotADemo instead of Damaged.
    DemoReader png("\x89PNG\r\n\x1a\n....");
    EXPECT_EQ(png.ReadHeader(&header), DemoReader::Status::NotADemo);
}

// A snapshot is written into a folder at playback: names that would leave
// it make the whole header malformed.
TEST(DemoFile, SnapshotNamesThatLeaveTheirFolderAreRefused) {
    // Names that hold a parent reference, a slash or a backslash, start with a dot, or are empty
    // each make ReadHeader return Damaged.
    for (const char* name : {"../profiles.xml", "a/b", "..", ".hidden", "", "a\\b"}) {
        DemoHeader bad = SampleHeader();
        bad.files.emplace_back(name, "x");
        DemoReader reader(EncodeDemoHeader(bad));
        DemoHeader header;
        EXPECT_EQ(reader.ReadHeader(&header), DemoReader::Status::Damaged) << name;
    }
    EXPECT_TRUE(IsPlainDemoFileName("best_results.dat"));
}

// Each test gets its own file, named with the process id, and TearDown removes it. Contents
// dereferences the optional without checking, so the file must be readable.
class DemoWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = std::filesystem::temp_directory_path() / ("qorlu-demo-writer-" + std::to_string(::getpid()));
    }
    void TearDown() override { std::filesystem::remove(path); }
    std::string Contents() const { return *ReadDemoFileBytes(path.string(), 1u << 20); }
    std::filesystem::path path;
};

// What was flushed is on disk however the program ends afterwards; a crash
// handler adds what was still pending and the closing mark.
TEST_F(DemoWriterTest, FlushedEventsSurviveAndTheSignalPathClosesTheFile) {
    // Append only keeps events pending. Flush writes them out, so event 3, appended after the
    // flush, is not yet on disk.
    DemoWriter writer;
    std::string error;
    ASSERT_TRUE(writer.Open(path.string(), SampleHeader(), &error)) << error;
    std::vector<DemoEvent> events = SampleEvents();
    for (size_t i = 0; i < 3; ++i) writer.Append(events[i]);
    ASSERT_TRUE(writer.Flush());
    writer.Append(events[3]);

    {
        DemoReader reader(Contents());
        DemoHeader header;
        ASSERT_EQ(reader.ReadHeader(&header), DemoReader::Status::Ok);
        EXPECT_EQ(ReadAll(reader).size(), 3u) << "only the flushed events are in the file";
        EXPECT_FALSE(reader.Ended());
    }

    // WritePendingFromSignal writes the pending event 3 and then an End at update 77, giving three
    // flushed events plus two more.
    writer.WritePendingFromSignal(77);
    DemoReader reader(Contents());
    DemoHeader header;
    ASSERT_EQ(reader.ReadHeader(&header), DemoReader::Status::Ok);
    std::vector<DemoEvent> read = ReadAll(reader);
    ASSERT_EQ(read.size(), 5u);
    ExpectSameEvent(read[3], events[3]);
    ExpectSameEvent(read[4], EndAt(77));
    EXPECT_TRUE(reader.Ended());
}

// Close(3000) writes the pending events and an End, so the reader sees the six events plus the
// End, and the writer reports itself closed.
TEST_F(DemoWriterTest, CloseEndsTheFileCleanly) {
    DemoWriter writer;
    ASSERT_TRUE(writer.Open(path.string(), SampleHeader(), nullptr));
    for (const DemoEvent& e : SampleEvents()) writer.Append(e);
    ASSERT_TRUE(writer.Close(3000));
    EXPECT_FALSE(writer.IsOpen());
    DemoReader reader(Contents());
    DemoHeader header;
    ASSERT_EQ(reader.ReadHeader(&header), DemoReader::Status::Ok);
    EXPECT_EQ(ReadAll(reader).size(), SampleEvents().size() + 1);
    EXPECT_TRUE(reader.Ended());
}

}  // namespace
}  // namespace Qorlu
