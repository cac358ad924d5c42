/*
 * Keeps one sound effect per resolved path, so a repeated sound reuses the one already loaded.
 */
#include "feedback/sound_player.h"

#include "shell/data_files.h"

#include <QSoundEffect>
#include <QUrl>

WavePlayer::WavePlayer() = default;

WavePlayer::~WavePlayer()
{
    qDeleteAll(effects_);
}

void WavePlayer::play(const QString &fileName)
{
    const QString path = datafiles::findInWorkingDirectoryOrData(fileName);
    if (path.isEmpty())
        return;
    // A new path enters the hash as a null pointer; the reference lets the assignment below fill
    // that entry.
    QSoundEffect *&effect = effects_[path];
    if (!effect) {
        effect = new QSoundEffect;
        effect->setSource(QUrl::fromLocalFile(path));
    }
    effect->play(); // plays once loaded; a failure to load is simply silent
}
