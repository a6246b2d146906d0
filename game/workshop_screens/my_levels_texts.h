// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game texts (content/data/gametexts.txt) of the "My levels" screen
// and of the main menu's ways into the workshop.

namespace Qorlu {

inline constexpr int kTextMyLevels = 1770;  // also the screen's title
inline constexpr int kTextWorkshop = 1771;
inline constexpr int kTextPlay = 1772;
inline constexpr int kTextProve = 1773;
inline constexpr int kTextRemove = 1774;
inline constexpr int kTextExport = 1775;
inline constexpr int kTextExportAll = 1776;
inline constexpr int kTextImport = 1777;
inline constexpr int kTextNoLevelsYet = 1778;
inline constexpr int kTextNotProvenYet = 1779;
inline constexpr int kTextNoWinYet = 1780;
inline constexpr int kTextProving = 1781;
inline constexpr int kTextNoSimulator = 1782;
inline constexpr int kTextProofNotRun = 1783;
inline constexpr int kTextRemoveQuestion = 1784;
inline constexpr int kTextExportedTo = 1785;
inline constexpr int kTextExportFailed = 1786;
inline constexpr int kTextImportFrom = 1787;
inline constexpr int kTextNothingToImport = 1788;
inline constexpr int kTextImported = 1789;
inline constexpr int kTextImportWriteFailed = 1790;
inline constexpr int kTextProvenShort = 1791;
inline constexpr int kTextUnprovenShort = 1792;
inline constexpr int kTextRemoveQuestionMore = 1793;
inline constexpr int kTextReplaceQuestion = 1794;
inline constexpr int kTextBack = 1616;

}  // namespace Qorlu
