#pragma once

#include <QString>

#include <array>

namespace core {

// The installed issues of one periodical, by issue slot (0 to 100): whether
// an installed module is that issue, and its module row as decimal text
// (empty when none).
struct IssueTable {
  std::array<bool, 101> installed{};
  std::array<QString, 101> module{};
};

// KglIssueInstalled/KglIssueModule and TisIssueInstalled/TisIssueModule:
// built by the start-up from the module table, in memory only.
struct InstalledIssues {
  IssueTable Kgl;
  IssueTable Tis;
};

}  // namespace core
