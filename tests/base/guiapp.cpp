#include "guiapp.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class GuiAppEnvironment : public ::testing::Environment {
public:
    QGuiApplication& App() {
        if (!m_app) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
                qputenv("QT_QPA_PLATFORM", "offscreen");
            }
            m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
        }
        return *m_app;
    }
    void TearDown() override { m_app.reset(); }

private:
    int m_argc = 1;
    char m_name[16] = "base_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_app;
};

auto* const environment = static_cast<GuiAppEnvironment*>(::testing::AddGlobalTestEnvironment(new GuiAppEnvironment));

}  // namespace

QGuiApplication& GuiApp() {
    return environment->App();
}
