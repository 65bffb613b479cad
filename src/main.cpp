#include "app/application.hpp"
#include "shell/run.hpp"

int main() {
    tarn::shell::run(tarn::create_application);
}
