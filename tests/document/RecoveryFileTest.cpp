/*
 * Checks that encoding a recovery record and decoding the bytes gives an equal record, and that
 * bytes which form no complete record decode to nullopt.
 */
#include "document/RecoveryFile.h"

#include <gtest/gtest.h>

namespace {
TEST(RecoveryFile, everyByteOfNameAndTextComesBack) {
    std::string text;
    for (int c = 0; c < 256; ++c)
        text += static_cast<char>(c);
    const DiskState onDisk{FileStamp{2049, 1234567, 40, 1798000000, 999999999}, std::nullopt};
    // The name holds a line break on purpose: its byte count is written before it, so a newline
    // inside the name must not end it.
    const RecoveryRecord record{"/games/gta/odd\nname.ini", "2026-12-16T03:00:00Z", text, onDisk};
    EXPECT_EQ(DecodeRecovery(EncodeRecovery(record)), record);
    const RecoveryRecord empty{"unsaved text", "2026-12-16T03:00:00Z", "", std::nullopt};
    EXPECT_EQ(DecodeRecovery(EncodeRecovery(empty)), empty);
}

// A text kept by the release before the state on disk was recorded is still offered back.
TEST(RecoveryFile, theFirstFormatIsReadWithoutAStateOnDisk) {
    // The 5 is the byte count of m.ini; the time follows on its own line, and the rest is the
    // text.
    const auto record = DecodeRecovery("Tessary recovery 1\n5\nm.ini\n2026-01-01T00:00:00Z\ntext");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->fileName, "m.ini");
    EXPECT_EQ(record->text, "text");
    EXPECT_EQ(record->diskState, std::nullopt);
}

TEST(RecoveryFile, anythingElseIsNoRecoveryFile) {
    const std::string good = EncodeRecovery({"m.ini", "2026-12-16T03:00:00Z", "text", DiskState{}});
    // A count of 99 runs past the end, and 3 stops inside m.ini where no line break follows. The
    // last case is cut before the break that ends the state on disk.
    for (const std::string& bytes :
         {std::string(), std::string("Tessary recovery 3\n5\nm.ini\nt\nnone\n"),
          std::string("Tessary recovery 2\n5\nm.ini\nt\n"),
          std::string("Tessary recovery 2\n5\nm.ini\nt\n1 2 3 4\n"),
          std::string("Tessary recovery 2\n5\nm.ini\nt\n- - -\n"),
          std::string("Tessary recovery 2\n5\nm.ini\nt\n1 2 3 4 x -\n"),
          std::string("Tessary recovery 1\nx\nm.ini\nt\n"),
          std::string("Tessary recovery 1\n-1\nm.ini\nt\n"),
          std::string("Tessary recovery 1\n99\nm.ini\nt\n"),
          std::string("Tessary recovery 1\n3\nm.ini\nt\n"), good.substr(0, good.find("text") - 1)})
        EXPECT_EQ(DecodeRecovery(bytes), std::nullopt) << bytes;
}
} // namespace
