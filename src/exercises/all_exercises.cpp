/*
 * Gathers the exercises' hooks and table commands into two lists, each built on first use, the
 * second partly from the first.
 */
#include "exercises/all_exercises.h"

#include "adjectives/adjective_exercise.h"
#include "base/exercise_table.h"
#include "nouns/noun_tables.h"
#include "pronouns/pronoun_exercise.h"
#include "verbs/verb_tables.h"

namespace exercisehooks {

const std::vector<Hooks> &all()
{
    static const std::vector<Hooks> hooks = {
        pronounexercise::hooks(),
        adjectives::hooks(),
    };
    return hooks;
}

const Hooks *find(const QString &exercise)
{
    // The loop variable must stay a reference: the returned pointer leads into the static list,
    // not to a copy that dies here.
    for (const Hooks &h : all())
        if (h.exercise == exercise)
            return &h;
    return nullptr;
}

const std::vector<TablesCommand> &tablesCommands()
{
    static const std::vector<TablesCommand> commands = [] {
        std::vector<TablesCommand> list = verbtables::commands();
        list.insert(list.end(), nountables::commands().begin(), nountables::commands().end());
        // Hooks without an entry in the exercise table, or whose entry has an empty command name,
        // add no command.
        for (const Hooks &h : all())
            if (const exercises::Entry *e = exercises::find(h.exercise); e && *e->tablesCommand)
                list.push_back({e->tablesCommand, h.tablesOptions, h.tablesUsage, h.printTables});
        return list;
    }();
    return commands;
}

} // namespace exercisehooks
