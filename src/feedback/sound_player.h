#pragma once
// Plays a short wave file without blocking; every failure (missing file, no
// sound device) is silent.

#include <QHash>
#include <QString>

class QSoundEffect;

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // `fileName` without a directory: looked up in the working directory,
    // then in the data directory.
    virtual void play(const QString &fileName) = 0;
};

// Over QSoundEffect, created on first use so start-up never waits for the
// audio system. Never waits for the end of playback.
class WavePlayer final : public SoundPlayer {
public:
    WavePlayer();
    ~WavePlayer() override;
    void play(const QString &fileName) override;

private:
    QHash<QString, QSoundEffect *> effects_;
};
