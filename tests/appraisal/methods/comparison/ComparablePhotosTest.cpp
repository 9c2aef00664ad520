/*
 * Tests the shrinking of comparables' photos. A main photo is scaled to a printed size at a given
 * resolution and written to a second file, while an offer picture is fitted into a pixel limit in
 * place. Both routines report by their return value whether a usable picture came out.
 */
#include "appraisal/methods/comparison/sources/ComparablePhotos.h"

#include "SourceTesting.h"
#include "core/data/KXEmptyValues.h"

#include <gtest/gtest.h>

namespace {

using sourcetesting::JpegBytes;
using sourcetesting::JpegSize;
using sourcetesting::PutFile;

// Three centimetres at 200 dpi are 3 / 2.54 * 200 = 236.2, cut to 236. Fractions are dropped, not
// rounded: 900 of 1200 at 300 dpi gives 265.7 and so 265. Small pictures are enlarged, and a side
// never falls below 1.
TEST(ComparablePhotosTest, TheLongerSideBecomesThreeCentimetres) {
  const struct {
    int width, height;
    std::uint16_t dpi;
    int newWidth, newHeight;
  } cases[] = {{1600, 1200, 200, 236, 177}, {1200, 900, 300, 354, 265}, {900, 1200, 300, 265, 354},
               {100, 50, 300, 354, 177},    {30000, 1, 72, 85, 1}};
  for (const auto& c : cases) {
    int width = 0;
    int height = 0;
    ASSERT_TRUE(MainPhotoSize(c.width, c.height, c.dpi, width, height));
    EXPECT_EQ(width, c.newWidth) << c.width << "x" << c.height;
    EXPECT_EQ(height, c.newHeight) << c.width << "x" << c.height;
  }
}

TEST(ComparablePhotosTest, AMainPhotoIsReducedUnlessTheResolutionIsUnusable) {
  TKXFile source;
  PutFile(source, "dum.jpg", JpegBytes(1600, 1200));
  TKXFile target;
  ASSERT_TRUE(ReduceMainPhoto(source, target, 200));
  EXPECT_EQ(JpegSize(target), QSize(236, 177));
  EXPECT_EQ(target.FileName(), "dum.jpg");

  for (std::uint16_t dpi : {std::uint16_t(0), kEmptyWord}) {
    TKXFile kept;
    // The target is filled beforehand to show that a refusal does not overwrite it.
    PutFile(kept, "puvodni.jpg", "x");
    EXPECT_FALSE(ReduceMainPhoto(source, kept, dpi));
    EXPECT_EQ(sourcetesting::FileBytes(kept), "x") << "a resolution of " << dpi << " keeps the picture";
  }
  TKXFile broken;
  PutFile(broken, "rozbita.jpg", "not a picture");
  TKXFile untouched;
  EXPECT_FALSE(ReduceMainPhoto(broken, untouched, 300));
  EXPECT_TRUE(untouched.IsEmpty());
}

TEST(ComparablePhotosTest, OfferPicturesAreReducedTo640x480OrDropped) {
  TKXFile picture;
  PutFile(picture, "foto.jpg", JpegBytes(1600, 1200));
  ASSERT_TRUE(ReduceOfferPicture(picture));
  EXPECT_EQ(JpegSize(picture), QSize(640, 480));
  TKXFile small;
  PutFile(small, "foto.jpg", JpegBytes(320, 200));
  ASSERT_TRUE(ReduceOfferPicture(small));
  EXPECT_EQ(JpegSize(small), QSize(320, 200)) << "never enlarged";
  TKXFile broken;
  // Starts with the JPEG marker but cannot be decoded. The escape ends at "g", which is not a hex
  // digit; text beginning with a to f would be read into it.
  PutFile(broken, "foto.jpg", "\xFF\xD8garbage");
  EXPECT_FALSE(ReduceOfferPicture(broken));
}

}  // namespace
