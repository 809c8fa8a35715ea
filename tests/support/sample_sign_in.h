#pragma once

class Session;

// Who a test signs in as on the stand-in service: its sample student, or the demo.
enum class SampleUser { Student, Demo };

// Takes up what the session's store remembers, then signs in; a refusal ends the test.
void signIn(Session &session, SampleUser user = SampleUser::Student);
