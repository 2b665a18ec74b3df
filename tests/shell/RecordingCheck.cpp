// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/shell/RecordingCheck.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "tests/shell/GameCopy.h"

namespace kv::test {

// Runs the simulator's check on a recording and judges it by exit status and printed words, and
// reads key codes out of a recording's text. Both output channels are merged, so the words are
// found whichever one carries them.
void ExpectRecordingChecksOut(const QString& path, CutOff cutOff) {
  QProcess check;
  check.setWorkingDirectory(QStringLiteral(KV_BINARY_DIR));
  check.setProcessChannelMode(QProcess::MergedChannels);
  check.start(QStringLiteral(KV_SIM_PROGRAM), {QStringLiteral("--check"), path});
  ASSERT_TRUE(check.waitForFinished(kGameWaitLimitMs)) << "kervandal-sim --check hung";
  const QString said = QString::fromUtf8(check.readAll());
  const bool ended = check.exitStatus() == QProcess::NormalExit;
  // Status 2 alone is not enough: the words must be there too, so another failure with that status
  // still fails the test.
  const bool cutOffSaid =
      ended && check.exitCode() == 2 && said.contains(QStringLiteral("was cut off"));
  if (cutOff == CutOff::Expected) {
    EXPECT_TRUE(cutOffSaid) << "not refused as cut off: " << said.toStdString();
    return;
  }
  const bool passed = ended && check.exitCode() == 0;
  EXPECT_TRUE(passed || (cutOff == CutOff::Accepted && cutOffSaid)) << said.toStdString();
}

QStringList RecordedKeys(const QString& recording) {
  // Without MultilineOption, ^ and $ would match only at the ends of the whole recording, not at
  // each line.
  static const QRegularExpression kKey(QStringLiteral("^key ([0-9]+)$"),
                                       QRegularExpression::MultilineOption);
  QStringList keys;
  for (const QRegularExpressionMatch& match : kKey.globalMatch(recording)) {
    keys << match.captured(1);
  }
  return keys;
}

}  // namespace kv::test
