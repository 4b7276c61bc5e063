/*
 * Looks the note up in the database and puts a thumbnail of its pic_a on the node.
 */
#include "shell/main_screen/init_note_thumbnail.h"

#include "foundation/database/banknote_db_helper.h"
#include "foundation/files/texture_manager.h"
#include "platform/base/numbers.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/widgets/raw_image.h"

namespace valmora {

void InitNoteThumbnail::Start() {
  const QString path =
      BanknoteDbHelper::GetBanknoteData(note_->Nominal, note_->Modificaion, note_->Side).pic_a;
  const int width = RoundToEven(shown_width_ * Screen::CanvasScale());
  // The reference cast throws std::bad_cast unless the node is a RawImage.
  dynamic_cast<RawImage&>(*GetNode()).SetTexture(TextureManager::GetThumbnail(path, width));
}

}  // namespace valmora
