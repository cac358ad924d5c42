#pragma once
// Plays a short wave file without blocking; every failure (missing file, no
// sound device, no audio libraries) is silent.

#include <QString>
#include <memory>

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // `fileName` without a directory: looked up in the working directory,
    // then in the data directory.
    virtual void play(const QString &fileName) = 0;
};

// The program's player. The audio side (QSoundEffect and the multimedia
// libraries behind it) lives in a module of its own that is loaded on the
// first sound, so start-up neither loads nor waits for the audio system, and
// a machine without it simply stays silent.
class WavePlayer final : public SoundPlayer {
public:
    WavePlayer();
    ~WavePlayer() override;
    void play(const QString &fileName) override;

    // The module's entry point: makes the player that plays full paths.
    static constexpr const char *EntryPoint = "quintaroCreateWavePlayer";
    using Create = SoundPlayer *(*)();

private:
    enum class Module {
        NotLoaded,
        Loaded,
        Missing
    };
    Module module_ = Module::NotLoaded;
    std::unique_ptr<SoundPlayer> effects_;
};
