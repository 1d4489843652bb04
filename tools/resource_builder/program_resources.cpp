// The programs' resources: menu and menu-bar definition 103, About dialog 104, the string
// block with the bar's captions, icon group 101 with its one image, and About picture 102.
#include "program_resources.h"

#include "app/program/resource_ids.h"
#include "aygshell.h"
#include "resource_encoders.h"
#include "win_messages.h"

namespace resource_builder {
namespace {

// These are the platform's RT_* numbers, stored in BuiltResource::type. An icon needs two of them:
// 14 for the group and 3 for the image the group refers to.
constexpr std::uint16_t kBitmap = 2;
constexpr std::uint16_t kIcon = 3;
constexpr std::uint16_t kMenu = 4;
constexpr std::uint16_t kDialog = 5;
constexpr std::uint16_t kString = 6;
constexpr std::uint16_t kRcData = 10;
constexpr std::uint16_t kIconGroup = 14;

// The group's entry and the image resource must both carry this id, or the group points at
// nothing.
constexpr std::uint16_t kAppIconImage = 1;
// Dialog templates may name a predefined window class by atom instead of by string; these two
// stand for Button and Static.
constexpr std::uint16_t kButtonAtom = 0x0080;
constexpr std::uint16_t kStaticAtom = 0x0082;
// 72 / 0.0254 is 2834.6, rounded up.
constexpr std::int32_t kPixelsPerMetre = 2835;  // 72 dots per inch

// The first two programs keep the menu they always had; the newer ones open it with New.
std::vector<std::uint8_t> Menu(bool withNew) {
  std::vector<MenuEntry> file = {{u"Save", IDM_SAVE, {}}, {u"Exit", IDM_EXIT, {}}};
  if (withNew) file.insert(file.begin(), {u"New", IDM_NEW, {}});
  return EncodeMenu({
      {u"File", 0, file},
      {u"Help", 0, {{u"About", IDM_ABOUT, {}}}},
  });
}

std::vector<std::uint8_t> MenuBar() {
  // The constant is negative and the button's field is an unsigned 16-bit one, so the cast has to
  // be explicit inside the braces below.
  constexpr auto kNoImage = static_cast<std::uint16_t>(I_IMAGENONE);
  constexpr std::uint16_t kStyle = TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE;
  // The last number of each button is the index of its popup in Menu(), 0 for File and 1 for Help;
  // reordering the popups there means changing it here.
  return EncodeMenuBar(IDR_MENUBAR,
                       {
                           {kNoImage, IDM_MENU_FILE, TBSTATE_ENABLED, kStyle, IDS_FILE, 0},
                           {kNoImage, IDM_MENU_HELP, TBSTATE_ENABLED, kStyle, IDS_HELP, 1},
                       });
}

// The strings of the block that holds the bar's captions.
std::uint16_t CaptionBlock() {
  // String tables are stored in blocks of 16 ids, numbered from 1: an id of 100 would be in block
  // 100 / 16 + 1 = 7, at slot 100 % 16 = 4.
  return IDS_FILE / 16 + 1;
}
std::vector<std::uint8_t> Captions() {
  // Both ids must fall in the same block, since only the block of IDS_FILE is emitted. Slots not
  // set stay empty strings.
  std::array<std::u16string, 16> strings;
  strings[IDS_FILE % 16] = u"File";
  strings[IDS_HELP % 16] = u"Help";
  return EncodeStringBlock(strings);
}

std::vector<std::uint8_t> AboutDialog() {
  DialogSpec dialog;
  dialog.style = WS_POPUP | DS_CENTER | DS_SETFOREGROUND | DS_SETFONT;
  dialog.cx = 160;
  dialog.cy = 183;
  dialog.pointSize = 8;
  dialog.faceName = u"Arial";
  DialogItemSpec ok;
  ok.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
  ok.x = 93;
  ok.y = 154;
  ok.cx = 27;
  ok.cy = 13;
  ok.id = IDOK;
  ok.classAtom = kButtonAtom;
  ok.title = u"OK";
  DialogItemSpec picture;
  picture.style = WS_CHILD | WS_VISIBLE | SS_BITMAP;
  picture.cx = 160;
  picture.cy = 183;
  picture.id = 0xFFFF;
  picture.classAtom = kStaticAtom;
  // The control loads its bitmap by this ordinal, the id under which BuildProgramResources stores
  // the About picture.
  picture.titleOrdinal = IDB_ABOUT;
  // The order of items is also the tab order. The picture starts at 0,0 and spans the whole
  // dialog, so the button lies within its area.
  dialog.items = {ok, picture};
  return EncodeDialog(dialog);
}

}  // namespace

std::vector<BuiltResource> BuildProgramResources(const EditionArt& art, std::string_view version,
                                                 bool withNew) {
  std::vector<std::uint8_t> iconImage = EncodeIconImage24(DrawAppIcon());
  // The entry records the image's byte count, so the image is encoded first and its size read
  // before the move below empties it.
  std::vector<std::uint8_t> iconGroup = EncodeIconGroup(
      {{kIconSide, kIconSide, 24, static_cast<std::uint32_t>(iconImage.size()), kAppIconImage}});
  std::vector<BuiltResource> resources;
  resources.push_back({kIconGroup, IDI_APPICON, "kAppIconGroup", std::move(iconGroup)});
  resources.push_back({kIcon, kAppIconImage, "kAppIconImage", std::move(iconImage)});
  resources.push_back({kBitmap, IDB_ABOUT, "kAboutPicture",
                       EncodeDib4(DrawAboutPicture(art, version), kAboutPalette, kPixelsPerMetre)});
  resources.push_back({kMenu, IDR_MENUBAR, "kMenu", Menu(withNew)});
  resources.push_back({kRcData, IDR_MENUBAR, "kMenuBar", MenuBar()});
  resources.push_back({kDialog, IDD_ABOUT, "kAboutDialog", AboutDialog()});
  resources.push_back({kString, CaptionBlock(), "kCaptionStrings", Captions()});
  return resources;
}

}  // namespace resource_builder
