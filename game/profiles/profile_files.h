// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three player files, converted to and from their stored form. The
// formats are fixed by files players already have:
//   "profiles.xml"     progress per profile and the hall of fame
//   "profiles.names"   active name, then one name per profile, UTF-16LE
//   "best_results.dat" survival tables, UTF-16LE text
// Names live apart from the XML because the XML is written in an 8-bit code
// page that cannot hold every name. Profiles and their names are matched by
// position.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/profiles/profile.h"

namespace Qorlu {

class XmlNode;

inline constexpr const char* kProfilesXmlName = "profiles.xml";
inline constexpr const char* kProfileNamesName = "profiles.names";
inline constexpr const char* kBestResultsName = "best_results.dat";
// Present only while a save is being put in place (see WriteFileGroupAtomically).
inline constexpr const char* kSaveCommitName = "profiles.commit";

// Player files are small; larger ones are damaged and read as missing.
inline constexpr size_t kMaxPlayerFileBytes = 4u << 20;

// The decimal text of a level number, the key of the medal and score maps.
std::string LevelKey(int level);

// --- profiles.xml ---
std::unique_ptr<XmlNode> BuildProfilesXml(const std::vector<Profile>& profiles, const std::wstring& activeUserName,
                                          const std::vector<HallOfFameEntry>& hallOfFame);
// Every child of the root but "hall_of_fame" is a profile; names stay the
// default until the names file is read.
std::vector<Profile> ReadProfiles(const XmlNode& root);
// At most kHallOfFameSize entries, in file order.
std::vector<HallOfFameEntry> ReadHallOfFame(const XmlNode& root);

// The informational "active_user_name": the name in Windows-1252, or empty
// when any character has no code there.
std::string ActiveUserNameForXml(const std::wstring& name);
// A hall of fame name as its UTF-16 units in decimal, each followed by a space.
std::string HallOfFameNameToText(const std::wstring& name);
// The inverse; parts that are no unit (0, negative, above 0xFFFF) are dropped.
std::wstring HallOfFameNameFromText(const std::string& text);

// --- profiles.names ---
std::string FormatProfileNames(const std::wstring& activeUserName, const std::vector<Profile>& profiles);
// Sets the active name from the first line and each profile's name from the
// following lines in order; names past the end of the file become empty.
void ReadProfileNames(const std::vector<uint8_t>& bytes, std::wstring& activeUserName, std::vector<Profile>& profiles);

// --- best_results.dat ---
// Writes each entry as the reader keeps it: figures below zero as 0, a name
// as its words joined by single spaces ("empty" when it has none).
std::string FormatBestResults(const BestResultTables& tables);
// Each table sorted best first and padded or cut to kBestResultsSize; a
// negative or non-numeric figure reads as 0.
BestResultTables ReadBestResults(const std::vector<uint8_t>& bytes);

}  // namespace Qorlu
