/*
 * Loads a packaged picture whole into memory and has the engine's own Image decode it, so tests
 * measure the pixels the engine produces.
 */
#include "PackagedPicture.h"

#include <fstream>
#include <sstream>

#include "petal/Image.h"
#include "petal/RefPtr.h"

namespace petal::test {

PackagedPicture readPackagedPicture(const std::string& pathUnderImages) {
    PackagedPicture picture;
    std::ifstream in(std::string(VELORA_IMAGES_DIR) + "/" + pathUnderImages, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string bytes = buffer.str();
    auto image = RefPtr<Image>::adopt(new Image());
    // A file that did not open arrives here as zero bytes; the fields are filled only after a
    // successful decode.
    if (image->initWithImageData(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                 bytes.size())) {
        picture.width = image->getWidth();
        picture.height = image->getHeight();
        picture.rgba = image->getData();
    }
    return picture;
}

}  // namespace petal::test
