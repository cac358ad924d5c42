#pragma once
// The adjective exercise's windows and their routes: an entry of the chooser
// leads to a drill of one adjective, which leads back to the chooser; Cancel
// leads to the main window. The chooser is made once, on first use; the
// drill afresh for every adjective.

#include "feedback/exercise_windows.h"

#include <QPointer>

class AdjectiveChooser;
class AdjectiveDrill;

class AdjectiveWindows final : public ExerciseWindows {
public:
    AdjectiveWindows(AppContext &context, ExerciseHost &host);
    ~AdjectiveWindows() override;
    AdjectiveWindows(const AdjectiveWindows &) = delete;
    AdjectiveWindows &operator=(const AdjectiveWindows &) = delete;

    DialogWindow *firstWindow() override;
    QWidget *window(std::string_view design) override;
    QWidget *created(std::string_view design) const override;

    AdjectiveChooser *chooser();
    // A fresh drill; one that is still open is deleted first.
    AdjectiveDrill *newDrill();

    static std::unique_ptr<ExerciseWindows> make(AppContext &context, ExerciseHost &host);

private:
    AppContext &ctx_;
    ExerciseHost &host_;
    std::unique_ptr<AdjectiveChooser> chooser_;
    QPointer<AdjectiveDrill> drill_;
};
