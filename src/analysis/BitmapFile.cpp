/*
 * Reads and writes bitmap files, with QImage doing the decoding and encoding and PixelBuffer
 * holding the picture for the rest of the program. Loading takes the whole file into memory,
 * checks the size and then decodes; saving encodes in memory first and touches the target only
 * afterwards. DebugMapBackground wraps the load and replaces most failures with an empty map.
 */
#include "analysis/BitmapFile.h"

#include "analysis/DebugMap.h"
#include "document/LineFile.h"
#include "document/ReplaceFiles.h"
#include "errors/Exceptions.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {
PixelBuffer FromImage(const QImage& source) {
    // QImage pads each row to a multiple of four bytes while PixelBuffer packs them: five pixels
    // take 16 bytes in one and 15 in the other. The rows are therefore copied singly, here and in
    // ToImage.
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    PixelBuffer picture(image.width(), image.height());
    const std::size_t rowBytes = static_cast<std::size_t>(image.width()) * 3;
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(picture.bytes().data() + y * rowBytes, image.constScanLine(y), rowBytes);
    return picture;
}
} // namespace

EBitmapTooLarge::EBitmapTooLarge(int width, int height)
    : ETessaryError("Bitmap image is too large: " + std::to_string(width) + " x " +
                    std::to_string(height) + " pixels, at most " + std::to_string(kMaxBitmapSide) +
                    " x " + std::to_string(kMaxBitmapSide)) {}

PixelBuffer LoadBitmapFile(const std::string& path) {
    const std::string bytes = ReadFileBytes(path);
    // fromRawData does not copy, so `bytes` must outlive the buffer and the reader.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "BMP");
    // The size comes from the header, so an oversized picture is refused before its pixels are
    // decoded. An unreadable header gives a size of -1 by -1, which passes here and fails at the
    // read.
    if (const QSize size = reader.size();
        size.width() > kMaxBitmapSide || size.height() > kMaxBitmapSide)
        throw EBitmapTooLarge(size.width(), size.height());
    // The largest bitmap, at four bytes a pixel while it is read, with room to spare.
    reader.setAllocationLimit(2 * kMaxBitmapSide * kMaxBitmapSide * 4 / (1024 * 1024));
    const QImage image = reader.read();
    if (image.isNull())
        throw ETessaryError("Bitmap image is not valid");
    return FromImage(image);
}

PixelBuffer DebugMapBackground(const std::string& path, std::string* unreadable) {
    if (!path.empty()) {
        // std::bad_alloc derives from std::exception, so its handler must stand before the general
        // one, or running out of memory would end as a white map. An oversized bitmap is passed on
        // to the caller too.
        try {
            return LoadBitmapFile(path);
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const EBitmapTooLarge&) {
            throw;
        } catch (const std::exception& error) {
            // A background that cannot be loaded leaves the map white.
            if (unreadable)
                *unreadable = error.what();
        }
    }
    return PixelBuffer(kMapSize, kMapSize);
}

QImage ToImage(const PixelBuffer& picture) {
    QImage image(picture.width(), picture.height(), QImage::Format_RGB888);
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width()) * 3;
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(image.scanLine(y), picture.bytes().data() + y * rowBytes, rowBytes);
    return image;
}

namespace {
QByteArray BitmapBytes(const PixelBuffer& picture, const std::string& path) {
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    if (!buffer.open(QIODevice::WriteOnly) || !ToImage(picture).save(&buffer, "BMP"))
        throw EFCreateError(path);
    return bitmap;
}

// A device or a pipe is written into, never replaced by a file; a folder is refused.
void WriteIntoSpecialFile(const QByteArray& bitmap, const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw EFCreateError(path + ": not a regular file");
    std::ofstream file(path, std::ios::binary);
    file.write(bitmap.constData(), bitmap.size());
    // Pushes out the buffered bytes, so that a failed write shows in the test below and is not
    // lost in the destructor.
    file.flush();
    if (!file)
        throw EFCreateError(path);
}
} // namespace

void SaveBitmapFile(const PixelBuffer& picture, const std::string& path) {
    const QByteArray bitmap = BitmapBytes(picture, path);
    std::error_code ec;
    const auto target = std::filesystem::status(path, ec);
    // status follows links, so a link to a device counts as the device. A missing path, or one
    // whose status cannot be read, goes on to ReplaceFiles.
    if (std::filesystem::exists(target) && !std::filesystem::is_regular_file(target)) {
        WriteIntoSpecialFile(bitmap, path);
        return;
    }
    const std::array<FileContent, 1> file{FileContent{path, bitmap.toStdString()}};
    ReplaceFiles(file);
}
