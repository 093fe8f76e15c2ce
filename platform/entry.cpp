// The program's entry: binds the game's hooks to the application's events
// and runs the application on the arguments as the run-time library splits
// them.
#include "platform/application.h"

namespace Vezaziz {

CApplicationInitializer::CApplicationInitializer()
{
    CApplication::InitializeEvent(CApplication::Event(CTFunctionEvent<CApplication const&>(OnInitialize)));
    CApplication::TerminateEvent(CApplication::Event(CTFunctionEvent<CApplication const&>(OnTerminate)));
    CApplication::ExceptionEvent(CApplication::ErrorEvent(CTFunctionEvent<std::exception&>(OnException)));
}

namespace {

const CApplicationInitializer gApplicationInitializer;

} // namespace

} // namespace Vezaziz

int main(int argc, char** argv)
{
    Vezaziz::CApplication application;
    application.Run(argc, argv);
}
