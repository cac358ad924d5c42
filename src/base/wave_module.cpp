// The audio side of the wave player, loaded by WavePlayer on the first sound:
// one QSoundEffect per file, kept for later plays. Never waits for the end of
// playback; a file that cannot be loaded or a machine without a sound device
// is simply silent.

#include "base/sound_player.h"

#include <QAudioDevice>
#include <QHash>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtGlobal>

namespace {

// Qt Multimedia tells of a machine without sound (no sound server, no
// device) with warnings on standard error, where the program is meant to be
// silent: while the calls below run, warnings and notes are dropped; worse
// messages go on to the handler that was there before.
class QuietMultimedia {
public:
    QuietMultimedia() { previous() = qInstallMessageHandler(&QuietMultimedia::handle); }
    ~QuietMultimedia() { qInstallMessageHandler(previous()); }
    QuietMultimedia(const QuietMultimedia &) = delete;
    QuietMultimedia &operator=(const QuietMultimedia &) = delete;

private:
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg)
            return;
        if (QtMessageHandler next = previous())
            next(type, context, message);
    }
};

class EffectPlayer final : public SoundPlayer {
public:
    ~EffectPlayer() override { qDeleteAll(effects_); }

    void play(const QString &path) override
    {
        const QuietMultimedia quiet;
        // Without a device an effect would only warn at each play.
        if (QMediaDevices::defaultAudioOutput().isNull())
            return;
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
