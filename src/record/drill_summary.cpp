/*
 * Builds the window once from its design table and refills its captions on each present(), which
 * does not itself show the window. A click on OK ends in leaveCommand(), which hides the window
 * and emits closed().
 */
#include "record/drill_summary.h"
#include "record/drill_summary_design.h"

#include "base/pause.h"
#include "base/program_state.h"
#include "record/progress_texts.h"

#include <QPushButton>

DrillSummary::DrillSummary(AppContext &context)
    : DialogWindow(context, drillSummaryDesign(), Leave::ByCommand)
{
    setHelpTopic(16);
    auto *ok = control<QPushButton>(QStringLiteral("SummaryOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, ctx.pause.unlessPaused([this] { leaveCommand(); }));
}

void DrillSummary::present(const QString &drilled, int right, int asked, const std::optional<Due> &due)
{
    const progresstexts::SummaryTexts texts = progresstexts::summaryTexts(state.language());
    setWindowTitle(texts.title);
    const auto label = [this](const char *name, const QString &text) {
        auto *l = control<DesignedLabel>(QString::fromLatin1(name));
        l->setCaption(text);
        l->setAccessibleName(text);
    };
    label("SummaryTitle", texts.title);
    label("SummaryDrilled", drilled);
    // Each arg() fills the lowest-numbered marker left, so the right answers must come before the
    // number asked.
    label("SummaryRight", texts.rightFirstTry.arg(right).arg(asked));
    label("SummaryDue", due ? texts.due.arg(due->today).arg(due->tomorrow) : QString());
    auto *ok = control<QPushButton>(QStringLiteral("SummaryOK"));
    ok->setText(texts.ok);
    ok->setAccessibleName(layout::plainText(texts.ok));
    ok->setFocus(Qt::OtherFocusReason);
}

void DrillSummary::leaveCommand()
{
    // A repeated leave finds the window hidden and stops here, so closed() is not emitted twice
    // for one showing.
    if (!isVisible())
        return;
    // Hiding comes first, so a directly connected slot that shows this window again is not undone.
    hide();
    emit closed();
}
