/*
 * Looks up the wave file first, so a missing file never triggers loading the audio module.
 */
#include "base/sound_player.h"

#include "base/data_files.h"

#include <QLibrary>

WavePlayer::WavePlayer() = default;
WavePlayer::~WavePlayer() = default;

void WavePlayer::play(const QString &fileName)
{
    const QString path = datafiles::findInWorkingDirectoryOrData(fileName);
    if (path.isEmpty())
        return;
    if (module_ == Module::NotLoaded) {
        // Set before the attempt, so a failed load is not tried again.
        module_ = Module::Missing;
        const QString file = datafiles::companionModule(QStringLiteral("quintaro-wave"));
        if (!file.isEmpty()) {
            // QLibrary's destructor does not unload the module, so the player's code outlives this
            // local.
            QLibrary library(file);
            if (auto create = reinterpret_cast<Create>(library.resolve(EntryPoint))) {
                effects_.reset(create());
                module_ = effects_ ? Module::Loaded : Module::Missing;
            }
        }
    }
    if (effects_)
        effects_->play(path);
}
