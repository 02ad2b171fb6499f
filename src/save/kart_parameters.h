#pragma once

#include <array>
#include <cstddef>

namespace kart {

/// The four qualities of a kart that parts change and levels grow.
enum class KartParameter { Performance, Weight, Handle, Offroad };

inline constexpr std::array allKartParameters{KartParameter::Performance, KartParameter::Weight,
                                              KartParameter::Handle, KartParameter::Offroad};

/// The parameter's key in the save files.
constexpr const char* parameterKey(KartParameter parameter)
{
    constexpr std::array keys{"performance", "weight", "handle", "offroad"};
    return keys[static_cast<std::size_t>(parameter)];
}

/// One value for each kart parameter, reached by name or by `KartParameter`.
template <class T>
struct KartParameters {
    T performance{};
    T weight{};
    T handle{};
    T offroad{};

    constexpr T& operator[](KartParameter parameter) { return this->*field(parameter); }
    constexpr const T& operator[](KartParameter parameter) const { return this->*field(parameter); }
    constexpr bool operator==(const KartParameters&) const = default;

private:
    static constexpr auto field(KartParameter parameter)
    {
        constexpr std::array fields{&KartParameters::performance, &KartParameters::weight,
                                    &KartParameters::handle, &KartParameters::offroad};
        return fields[static_cast<std::size_t>(parameter)];
    }
};

/// The sprite frames that spell the parameters' names.
inline constexpr KartParameters<const char*> parameterCaptionFrames{
    "garage_txt_acceleration_force.png", "garage_txt_weight.png", "garage_txt_handling.png",
    "garage_txt_offroad.png"};

/// How often the player's kart has made use of each parameter.
using UsageCounts = KartParameters<unsigned>;

/// How far each parameter has grown with the player's levels, from 0 to 100.
using GrownParameters = KartParameters<float>;

/// What a kart can do with its parts, before the grown parameters count.
struct KartSpec : KartParameters<float> {
    float speed = 0;
};

// A kart of normal parts. Only the title's developer menu changes these.
inline float powerParamDefaultPerformance = 2.0F;
inline float powerParamDefaultHandle = 2.5F;
inline float powerParamDefaultWeight = 1.5F;
inline float powerParamDefaultOffRoad = 1.0F;
inline float powerParamDefaultSpeed = 2.0F;

} // namespace kart
