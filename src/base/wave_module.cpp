// The audio side of the wave player, loaded by WavePlayer on the first sound:
// one QSoundEffect per file, kept for later plays. Never waits for the end of
// playback; a file that cannot be loaded or a machine without a sound device
// is simply silent.

#include "base/sound_player.h"

#include <QHash>
#include <QSoundEffect>
#include <QUrl>
#include <QtGlobal>

namespace {

class EffectPlayer final : public SoundPlayer {
public:
    ~EffectPlayer() override { qDeleteAll(effects_); }

    void play(const QString &path) override
    {
        QSoundEffect *&effect = effects_[path];
        if (!effect) {
            effect = new QSoundEffect;
            effect->setSource(QUrl::fromLocalFile(path));
        }
        effect->play(); // plays as soon as it is loaded
    }

private:
    QHash<QString, QSoundEffect *> effects_;
};

} // namespace

// The module's one entry point, looked up by name when the first sound plays.
extern "C" Q_DECL_EXPORT SoundPlayer *quintaroCreateWavePlayer();

extern "C" Q_DECL_EXPORT SoundPlayer *quintaroCreateWavePlayer()
{
    return new EffectPlayer;
}
