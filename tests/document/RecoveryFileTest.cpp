/*
 * Encodes recovery records to bytes and decodes them again, then checks that damaged bytes give no
 * record.
 */
#include "document/RecoveryFile.h"

#include <gtest/gtest.h>

namespace {
TEST(RecoveryFile, everyByteOfNameAndTextComesBack) {
    std::string text;
    for (int c = 0; c < 256; ++c)
        text += static_cast<char>(c);
    // The line break inside the name would end it early if the decoder relied on lines instead of
    // the stated length.
    const RecoveryRecord record{"/games/gta/odd\nname.ini", "2026-12-16T03:00:00Z", text};
    EXPECT_EQ(DecodeRecovery(EncodeRecovery(record)), record);
    const RecoveryRecord empty{"unsaved text", "2026-12-16T03:00:00Z", ""};
    EXPECT_EQ(DecodeRecovery(EncodeRecovery(empty)), empty);
}

TEST(RecoveryFile, anythingElseIsNoRecoveryFile) {
    const std::string good = EncodeRecovery({"m.ini", "2026-12-16T03:00:00Z", "text"});
    // Lengths that are no number, negative, past the end or too short for m.ini are all refused.
    for (const std::string& bytes :
         {std::string(), std::string("Tessary recovery 2\n5\nm.ini\nt\n"),
          std::string("Tessary recovery 1\nx\nm.ini\nt\n"),
          std::string("Tessary recovery 1\n-1\nm.ini\nt\n"),
          std::string("Tessary recovery 1\n99\nm.ini\nt\n"),
          std::string("Tessary recovery 1\n3\nm.ini\nt\n"), good.substr(0, good.find("text") - 1)})
        EXPECT_EQ(DecodeRecovery(bytes), std::nullopt) << bytes;
}
} // namespace
