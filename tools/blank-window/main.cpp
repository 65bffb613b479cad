// The product's window with a blank white page and no application: what the benchmarks compare the product with.

#include "shell/window_options.hpp"

int main() {
    using namespace tarn;
    platform::prepare_page_processes();
    const auto serve = [](std::string_view) {
        return platform::Resource{R"(<!doctype html><body style="background: white">)", "text/html"};
    };
    const auto ignore = [](const auto&...) {};
    platform::run_window(
        shell::main_window_options({.configuration = shell::read_configuration()}),
        {.on_created = ignore, .serve = serve, .on_call = ignore, .on_new_window = ignore, .on_page_lost = ignore});
}
