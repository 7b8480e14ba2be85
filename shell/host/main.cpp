// Klackerlo: a typing trainer for children. The program takes no options.
#include "application.hpp"

int main() {
  return klackerlo::runHost();
}
