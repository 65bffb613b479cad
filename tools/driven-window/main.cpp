// The product with WebDriver automation switched on, for tests and benchmarks.

#include "app/application.hpp"
#include "shell/run.hpp"

int main() {
    tarn::shell::run(tarn::create_application, tarn::platform::Automation::allowed);
}
