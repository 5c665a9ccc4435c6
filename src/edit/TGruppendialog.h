#pragma once
// "Gruppieren von Objekten": asks for the name of the group to be made and groups on OK.
#include "edit/Tmaseingabe.h"

#include <QString>

class TGruppendialog : public Tmaseingabe {
    Q_OBJECT
public:
    explicit TGruppendialog(QWidget* eltern = nullptr);

    // The wall tools' own names may not be given (compared exactly).
    static bool nameerlaubt(const QString& name);

    void okklick() override;
    void hilfeklick() override;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    bool m_ok = false;
};
