/*
 * Paints all note sides in a parallel loop, then writes their picture files and database rows one
 * after another. PaintAllSides yields a map from each side to its finished pictures and features;
 * PackageNotes walks that map and hands each front, together with its back, to NoteWriter. The
 * writer inserts a row before those that refer to it, because the insertion supplies the id that
 * the later rows carry. Its caches of pictures, texts and nominal values last for the whole run,
 * so notes share what they have in common.
 */
#include "packager/notes/note_rows.h"

#include <map>
#include <unordered_map>

#include "packager/notes/features.h"
#include "platform/base/text.h"

namespace valmora::packager {
namespace {

using specimens::NoteSide;

// A side shown 150 mm wide becomes 2250 pixels wide at this density.
constexpr double kNotePixelsPerMillimetre = 15;

// The guided tour opens this feature by its id. All others are numbered from kFirstSignId.
constexpr std::int64_t kTourSignId = 529;
// At most one feature of this side may have the tour's show type, since a second would be given
// the same sign_id.
constexpr NoteSide kTourSide{5000, 2023, specimens::kFront};
constexpr SignShowType kTourShowType = SignShowType::OVMI2DMode;
// Lies above kTourSignId, so counting upwards from here cannot reach the reserved id.
constexpr std::int64_t kFirstSignId = 1000;

// The mask is present for polymer notes alone, and AddModification takes its presence on the front
// as the mark of a polymer note.
struct PaintedSide {
  Picture picture;
  std::optional<Picture> mask;
  std::vector<PresentedFeature> features;
};

// Runs for several sides at once, so neither this function nor the painters it reaches may change
// shared state without a lock.
PaintedSide PaintSide(const specimens::Layout& layout) {
  const cv::Size2d size = ShownSize(layout);
  const Patch whole(layout, {0, 0, size.width, size.height}, kNotePixelsPerMillimetre);
  // JPEG has no alpha channel, so the transparency of a polymer note goes into a separate PNG of
  // the same area.
  return {.picture = whole.Jpeg(whole.Note()),
          .mask = layout.polymer ? std::optional(whole.Png(whole.Opacity())) : std::nullopt,
          .features = PresentFeatures(layout)};
}

std::map<NoteSide, PaintedSide> PaintAllSides() {
  const std::vector<NoteSide>& sides = specimens::AllSides();
  std::map<NoteSide, PaintedSide> painted;
  // All keys exist before the loop starts. The workers then look up their own elements and
  // overwrite them, which leaves the structure of the map alone; inserting from several threads
  // would be a data race.
  for (const NoteSide& side : sides) painted[side] = {};
  cv::parallel_for_({0, static_cast<int>(sides.size())}, [&](const cv::Range& range) {
    for (int i = range.start; i < range.end; ++i)
      painted.at(sides[i]) = PaintSide(specimens::LayoutOf(sides[i]));
  });
  return painted;
}

// Keeps a reference to the database, so the connection must outlive the writer. One writer serves
// all notes: another would start again at kFirstSignId and know none of the texts and values
// already entered.
class NoteWriter {
 public:
  NoteWriter(Sqlite::Connection& database, std::filesystem::path packaged)
      : database_(database), packaged_(std::move(packaged)) {
    // Must come before the loop below, whose TextId calls already insert into this table. The
    // statement fails if the table exists.
    database_.RunScript("CREATE TABLE wanted_text (id INTEGER PRIMARY KEY, key TEXT NOT NULL)");
    for (std::int64_t type = 1; type <= static_cast<int>(SignType::TouchSign); ++type) {
      Insert(database_, "sign_type",
             {{"sign_type_id", type}, {"sign_type_description", TextId(Format("type/{0}", type))}});
    }
  }

  // The polymer flag and the size are read from the front and stand for both sides. The 5000 note
  // of 2023 gets the text keys "5000-2023/name" and "5000-2023/description".
  void AddModification(const NoteSide& note, const PaintedSide& front, const PaintedSide& back) {
    const std::string key = Format("{0}-{1}", note.value, note.year);
    const std::int64_t id = Insert(database_, "modification",
                                   {{"nominal_id", NominalId(note.value)},
                                    {"modification_year", note.year},
                                    {"modification_fullname", TextId(key + "/name")},
                                    {"modification_description", TextId(key + "/description")},
                                    {"modification_polymer", front.mask ? 1 : 0},
                                    {"bnk_size_width", std::lround(front.picture.size.width)},
                                    {"bnk_size_height", std::lround(front.picture.size.height)}});

    // One row holds the pictures of both sides, so its columns are gathered here and inserted
    // after the second side. The signs can go in meanwhile, as they refer to the modification and
    // not to this row.
    std::vector<Column> pictures{{"modification_id", id}, {"pic_light_code", QString("vl")}};
    const auto add_side = [&](const NoteSide& side, const PaintedSide& painted, const std::string& column) {
      const std::string stem = "Image/Notes/" + side.Text();
      pictures.push_back({column, Store(painted.picture, stem)});
      if (painted.mask)
        pictures.push_back({column + "_transparentmask", Store(*painted.mask, stem + "-mask")});
      for (const PresentedFeature& feature : painted.features) AddSign(id, side, feature);
    };
    add_side(note, front, "pic_a");
    add_side(note.OtherSide(), back, "pic_r");
    Insert(database_, "picture", pictures);
  }

 private:
  void AddSign(std::int64_t modification_id, const NoteSide& side, const PresentedFeature& feature) {
    const bool for_tour = side == kTourSide && feature.show_type == kTourShowType;
    const std::int64_t id = for_tour ? kTourSignId : next_sign_id_++;
    // The database's y runs from left to right and its x from the bottom up.
    const cv::Size2d size = ShownSize(specimens::LayoutOf(side));
    const QRectF& frame = feature.frame;
    const Display& display = feature.display;
    // Positions are fractions of the shown side. On a side of 150 by 70 mm, a frame from (30, 7)
    // to (60, 21) gives sign_min_x = 1 - 21/70 = 0.7, sign_max_x = 0.9, sign_min_y = 30/150 = 0.2
    // and sign_max_y = 0.4. The frame's bottom yields the minimum because its own y runs
    // downwards.
    std::vector<Column> row{{"sign_id", id},
                            {"modification_id", modification_id},
                            {"sign_type_id", static_cast<int>(feature.type)},
                            {"sign_side", side.side},
                            {"sign_name", TextId(feature.text + "/name")},
                            {"sign_description", TextId(feature.text + "/description")},
                            {"sign_x", 1 - frame.center().y() / size.height},
                            {"sign_y", frame.center().x() / size.width},
                            {"sign_min_x", 1 - frame.bottom() / size.height},
                            {"sign_min_y", frame.left() / size.width},
                            {"sign_max_x", 1 - frame.top() / size.height},
                            {"sign_max_y", frame.right() / size.width},
                            {"sign_show_type", static_cast<int>(feature.show_type)},
                            {"sign_view_rotate_angle", display.view_angle},
                            {"sign_loupe_scale_value", display.magnification},
                            {"sign_scale_value", display.zoom},
                            {"is_hide", feature.hidden ? 1 : 0}};
    // Counts empty slots too, so that later pictures keep their column: a display that begins with
    // an empty slot puts its second entry in sign_res2 and leaves sign_res1 out of the row.
    int slot = 0;
    for (const std::optional<Picture>& picture : display.pictures) {
      ++slot;
      if (!picture) continue;
      const std::string stem = Format("Image/Signs/{0}/{1}-{2}", side.Text(), feature.element, slot);
      row.push_back({Format("sign_res{0}", slot), AddResource(*picture, stem)});
    }
    Insert(database_, "sign", row);
  }

  std::int64_t AddResource(const Picture& picture, const std::string& stem) {
    std::vector<Column> row{{"res_path", Store(picture, stem)}, {"pos_x", picture.position.x},
                            {"pos_y", picture.position.y},      {"width", picture.size.width},
                            {"height", picture.size.height},    {"layer", picture.layer}};
    // Both ends of a direction receive the same number with its sign, so a travel of -0.12 is
    // stored as -0.12 in the minimum and the maximum.
    if (const auto& travel = picture.travel) {
      row.insert(row.end(), {{"move_min_x", travel->width},
                             {"move_max_x", travel->width},
                             {"move_min_y", travel->height},
                             {"move_max_y", travel->height}});
    }
    if (const auto& pivot = picture.pivot)
      row.insert(row.end(), {{"pivot_x", pivot->x}, {"pivot_y", pivot->y}});
    return Insert(database_, "sign_res", row);
  }

  // Returns the packaged path. A picture that is already there under another name is not written again.
  std::string Store(const Picture& picture, const std::string& stem) {
    // The key is the encoded content, and the path is the one under which it was first met. Two
    // signs with identical bytes thus name one file, while position and size stay separate in
    // their own sign_res rows.
    const auto [stored, is_new] = paths_.try_emplace(picture.bytes, stem + picture.extension);
    if (is_new) WriteWhole(packaged_ / stored->second, picture.bytes);
    return stored->second;
  }

  // Lists a key once and returns the same id for each later use. The insertion is evaluated before
  // the map's element is created, so a failed one leaves no zero id behind.
  std::int64_t TextId(const std::string& key) {
    if (!text_ids_.contains(key)) text_ids_[key] = Insert(database_, "wanted_text", {{"key", key}});
    return text_ids_[key];
  }

  std::int64_t NominalId(int value) {
    if (!nominal_ids_.contains(value))
      nominal_ids_[value] = Insert(database_, "nominal", {{"nominal_value", value}});
    return nominal_ids_[value];
  }

  Sqlite::Connection& database_;
  std::filesystem::path packaged_;
  std::unordered_map<std::string, std::string> paths_;  // by content
  std::map<std::string, std::int64_t> text_ids_;
  std::map<int, std::int64_t> nominal_ids_;
  std::int64_t next_sign_id_ = kFirstSignId;
};

}  // namespace

// Painting comes first, so an exception there leaves the old folders in place. They must be
// emptied before the writer stores its first picture, or the new files would go with them.
void PackageNotes(Sqlite::Connection& database, const std::filesystem::path& packaged) {
  const std::map<NoteSide, PaintedSide> painted = PaintAllSides();
  std::filesystem::remove_all(packaged / "Image/Notes");
  std::filesystem::remove_all(packaged / "Image/Signs");
  NoteWriter writer(database, packaged);
  // The map's order, not the order in which painting finished, decides the numbering of rows.
  // Backs are skipped here because they are entered with their fronts; a front without a back
  // makes at() throw.
  for (const auto& [note, side] : painted) {
    if (note.IsFront()) writer.AddModification(note, side, painted.at(note.OtherSide()));
  }
}

}  // namespace valmora::packager
