#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// The mixer can tell a length only with a device open, so it is taken from the file's framing: the sample rate is in
// the first packet, and the count of samples in the header of the last page.
constexpr std::string_view pageStart{"OggS\0", 5};
constexpr std::string_view vorbisStart = "\1vorbis";
constexpr std::size_t firstPacketAt = 28;
constexpr std::size_t sampleRateInPacket = 12;
constexpr std::size_t samplesInPage = 6;

template <class Number>
Number NumberAt(std::string_view bytes, std::size_t offset) {
    Number number = 0;
    if (offset + sizeof number <= bytes.size()) std::memcpy(&number, bytes.data() + offset, sizeof number);
    return number;
}

float LengthOf(std::string_view bytes) {
    if (!bytes.starts_with(pageStart) || bytes.find(vorbisStart) != firstPacketAt) {
        throw std::runtime_error("not an Ogg Vorbis file");
    }
    const auto sampleRate = NumberAt<std::uint32_t>(bytes, firstPacketAt + sampleRateInPacket);
    const auto samples = NumberAt<std::int64_t>(bytes, bytes.rfind(pageStart) + samplesInPage);
    if (sampleRate == 0 || samples <= 0) throw std::runtime_error("it holds no sound");
    return static_cast<float>(static_cast<double>(samples) / sampleRate);
}

}  // namespace

std::unique_ptr<Asset> AudioClip::Load(const std::string& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    auto clip = std::make_unique<AudioClip>();
    clip->encoded = std::make_shared<const std::string>(std::move(bytes).str());
    clip->length = LengthOf(*clip->encoded);
    return clip;
}
