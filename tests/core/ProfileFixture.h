#pragma once

#include "core/AppProfile.h"
#include "platform/Registry.h"

#include "tests/support/IsolatedEnvironment.h"

// A profile of its own for each test, rooted as the program roots it.
class ProfileFixture : public IsolatedEnvironment {
protected:
    void SetUp() override
    {
        IsolatedEnvironment::SetUp();
        m_profile.SetRegistryKey(AppProfile::companyName());
    }

    QString profileFile() const { return path(QStringLiteral("config/BrambleWare/Marshfield/profile.db")); }
    QString key(const QString& section = QString()) const { return m_profile.sectionKey(section); }

    AppProfile m_profile;
};
