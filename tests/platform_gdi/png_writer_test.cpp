// PNG snapshots read back with libpng.
#include "backend/headless/png_writer.h"

#include <png.h>

#include <cstdio>

#include "gdi_fixture.h"

namespace handheld::testing {
namespace {

TEST(PngWriterTest, WritesRgbThatReadsBackTheSame) {
  Framebuffer frame;
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
    frame.pixels[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF;
  }
  const std::string path = "png_writer_roundtrip.png";
  ASSERT_TRUE(WritePng(frame, path));

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  EXPECT_EQ(image.width, 240u);
  EXPECT_EQ(image.height, 320u);
  EXPECT_EQ(image.format & PNG_FORMAT_FLAG_ALPHA, 0u);  // stored without alpha
  EXPECT_NE(image.format & PNG_FORMAT_FLAG_COLOR, 0u);
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
    const std::uint32_t read =
        (std::uint32_t{rgb[i * 3]} << 16) | (std::uint32_t{rgb[i * 3 + 1]} << 8) | rgb[i * 3 + 2];
    ASSERT_EQ(read, frame.pixels[i]) << i;
  }
  std::remove(path.c_str());
}

TEST(PngWriterTest, FailsWhenTheFileCannotBeWritten) {
  Framebuffer frame;
  EXPECT_FALSE(WritePng(frame, "/nonexistent-directory/screen.png"));
  EXPECT_FALSE(WritePng(frame, ""));
  frame.pixels.resize(10);
  EXPECT_FALSE(WritePng(frame, "png_writer_bad_frame.png"));
}

}  // namespace
}  // namespace handheld::testing
