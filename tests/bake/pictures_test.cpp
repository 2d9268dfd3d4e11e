/*
 * Writes small SVG sheets into a scratch assets folder, runs the baker on them and reads back the
 * PNG files, picture lists and errors. Sheets in art/kit hold shapes, paints and styles for all to
 * use, while every other folder is a scene with a picture list of its own. The shapes are plain
 * colours, so the first pixel of a picture tells which definition was used. Several tests bake
 * more than once into the same output, because what an earlier run left there matters.
 */
#include <fmt/ranges.h>
#include <png.h>

#include "bake_fixture.h"

namespace bake {
namespace {

std::string square(const std::string& id, const std::string& fill) {
    return fmt::format(R"(<defs><rect id="{}" width="4" height="4" fill="{}"/></defs>)", id, fill);
}

std::string paint(const std::string& id, const std::string& color) {
    // A gradient with a single stop paints one solid colour, which gives a fill an id to refer to
    // without blurring the pixel check.
    return fmt::format(R"(<defs><linearGradient id="{}"><stop stop-color="{}"/></linearGradient></defs>)", id, color);
}

std::string picture(const std::string& name, const std::string& shape) {
    // The 4 by 3 box makes a picture of 4 by 3 pixels, so swapped sides would show, and the 4 by 4
    // square covers it fully.
    return fmt::format(R"(<svg id="{}" viewBox="0 0 4 3"><use href="#{}"/></svg>)", name, shape);
}

class BakePictures : public BakeFixture {
protected:
    /// The content starts on line 2.
    void sheet(const std::string& name, const std::string& content) const {
        write("art/" + name, "<svg xmlns=\"http://www.w3.org/2000/svg\">\n" + content + "</svg>");
    }

    /// The size and first pixel of a baked picture.
    std::string look(const std::string& name) const {
        png_image image{};
        // libpng needs the version before the read begins and the format before it is finished.
        // The format makes it deliver four bytes for each pixel, whatever the file holds.
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, (output / name).c_str())) return "missing";
        image.format = PNG_FORMAT_RGBA;
        std::vector<unsigned char> bytes(size_t{4} * image.width * image.height);
        png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr);
        return fmt::format("{}x{} #{:02x}", image.width, image.height, fmt::join(bytes.begin(), bytes.begin() + 4, ""));
    }
};

TEST_F(BakePictures, IdsAreLookedUpInSheetThenFolderThenKit) {
    sheet("kit/base.svg",
          square("a", "#00f") + square("b", "#00f") + square("c", "url(#skin)") + paint("skin", "#00f"));
    sheet("soup/other.svg", square("a", "#0f0") + square("b", "#0f0"));
    // The shape a is found in this sheet and is red, although the folder and the kit have one too.
    // b comes from other.svg in the same folder and is green. c exists only in the kit, and its
    // skin is the kit's blue one, not the red one here.
    sheet("soup/pot.svg", square("a", "url(#skin)") + paint("skin", "#f00") + picture("own.png", "a") +
                              picture("folder.png", "b") + picture("kit.png", "c"));
    sheet("cake/tin.svg", R"(<svg id="copy.png" same="own.png"/>)");

    EXPECT_EQ(bake().errors, Words{});
    EXPECT_EQ(look("own.png"), "4x3 #ff0000ff");
    EXPECT_EQ(look("folder.png"), "4x3 #00ff00ff");
    EXPECT_EQ(look("kit.png"), "4x3 #0000ffff") << "a kit shape keeps the kit's paint";
    EXPECT_EQ(look("copy.png"), "4x3 #ff0000ff");
}

// The game asks for a scene's whole list as the scene is built, so that it can decode them ahead.
TEST_F(BakePictures, EachSceneListsThePicturesOfItsFolder) {
    sheet("kit/base.svg", square("a", "#000"));
    sheet("soup/pot.svg", picture("pot.png", "a") + picture("lid.png", "a"));
    sheet("soup/bowl.svg", picture("bowl.png", "a"));
    sheet("cake/tin.svg", R"(<svg id="tin.png" same="pot.png"/>)");
    EXPECT_EQ(bake().errors, Words{});
    // Sheets go by file name, so bowl.svg comes before pot.svg, but the pictures of a sheet keep
    // its order, with pot before lid.
    EXPECT_EQ(readFile(output / "soup.pictures"), "bowl.png\npot.png\nlid.png\n");
    EXPECT_EQ(readFile(output / "cake.pictures"), "tin.png\n");
    EXPECT_FALSE(fs::exists(output / "kit.pictures"));
}

TEST_F(BakePictures, KitStylesApplyAndAlphaIsStraight) {
    sheet("kit/base.svg", "<style>.mist { fill: #fff; fill-opacity: .2 }</style>");
    sheet("soup/pot.svg",
          R"(<svg id="a.png" viewBox="5 5 2 2"><rect x="5" y="5" width="2" height="2" class="mist"/></svg>)");
    bake();
    // An opacity of .2 is 51 of 255, or 33 in hex. The white stays at ff; premultiplied alpha
    // would have turned it into 33 as well.
    EXPECT_EQ(look("a.png"), "2x2 #ffffff33");
}

TEST_F(BakePictures, OnlyWhatChangedIsBakedAgain) {
    const std::string shapes = square("a", "url(#skin)") + square("b", "#000");
    sheet("kit/base.svg", shapes + paint("skin", "#00f"));
    sheet("soup/pot.svg", picture("a.png", "a") + picture("b.png", "b"));
    EXPECT_EQ(bake().baked, 3) << "the two and the list of them";
    EXPECT_EQ(bake().baked, 0);

    // The kit file changes for both pictures, but only a.png uses the skin that turns red. The
    // unused square in front merely shifts the other shapes, which must not cause b.png to be
    // baked again.
    sheet("kit/base.svg", square("unused", "#fff") + shapes + paint("skin", "#f00"));
    EXPECT_EQ(bake().baked, 1);
    EXPECT_EQ(look("a.png"), "4x3 #ff0000ff");

    fs::remove(output / "b.png");
    EXPECT_EQ(bake().baked, 1);
}

TEST_F(BakePictures, OutputsGoWithTheirSourceButOutliveItsFaults) {
    sheet("soup/pot.svg", square("a", "#000") + picture("pot.png", "a"));
    sheet("cake/tin.svg", square("a", "#000") + picture("tin.png", "a"));
    bake();
    writeFile(output / "notes.txt", "not the baker's");

    sheet("cake/tin.svg", "<broken>");
    // Baking one scene leaves the broken sheet of the other unreported. The full bake reports it
    // and still keeps the tin.png from the earlier run.
    EXPECT_EQ(bake("soup").errors, Words{});
    EXPECT_EQ(bake().errors.size(), 1u);
    EXPECT_TRUE(fs::exists(output / "tin.png"));

    fs::remove(assets / "art/cake/tin.svg");
    EXPECT_EQ(bake().removed, 2) << "the picture and its scene's list";
    EXPECT_FALSE(fs::exists(output / "tin.png"));
    EXPECT_TRUE(fs::exists(output / "pot.png"));
    EXPECT_TRUE(fs::exists(output / "notes.txt"));
}

TEST_F(BakePictures, ErrorsNameTheSheetAndThePicture) {
    const struct {
        std::string sheet, content;
        Words phrases;
    } cases[] = {
        {"soup/pot.svg", picture("a.png", "nothing"), {"pot.svg:2: a.png", "unknown id \"#nothing\""}},
        {"soup/pot.svg", picture("a.png", "tin"), {"pot.svg:2: a.png", "unknown id \"#tin\""}},
        {"soup/pot.svg", R"(<svg id="a.png" viewBox="0 0 4"/>)", {"pot.svg:2: a.png", "bad viewBox"}},
        {"soup/pot.svg", R"(<svg id="a.png" viewBox="0 0 4 0"/>)", {"pot.svg:2: a.png", "bad viewBox"}},
        {"soup/pot.svg", R"(<svg id="a.png" same="b.png"/>)", {"pot.svg:2: a.png", "names no picture"}},
        {"soup/pot.svg", R"(<svg id="a.png" same="a.png"/>)", {"pot.svg:2: a.png", "circle"}},
        {"soup/pot.svg", picture("../a.png", "plate"), {"pot.svg:2: ../a.png", "not a usable file name"}},
        {"soup/pot.svg", picture("tin.png", "plate"), {"pot.svg:2: tin.png", "already defined", "tin.svg:2"}},
        {"soup/pot.svg", "\n<g>\n</h>", {"pot.svg:4", "malformed XML"}},
        {"kit/more.svg", square("plate", "#000"), {"more.svg:2: plate", "already defined", "base.svg:2"}},
    };
    sheet("kit/base.svg", square("plate", "#fff"));
    sheet("cake/tin.svg", square("tin", "#fff") + picture("tin.png", "tin"));
    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.content);
        sheet(fault.sheet, fault.content);
        expectError(fault.phrases);
        // No faultless bake comes before the first row, so tin.png must be baked even in a run
        // that reports an error elsewhere.
        EXPECT_EQ(look("tin.png"), "4x3 #ffffffff");
        // A faulty sheet left behind would add its own error to the next row, where exactly one is
        // expected.
        fs::remove(assets / "art" / fault.sheet);
    }
}

}  // namespace
}  // namespace bake
