#pragma once

// Everything of the reactive core in one include.
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/Binder.h"
#include "platform/rx/CombineLatest.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/rx/PublishRelay.h"
#include "platform/rx/PublishSubject.h"
#include "platform/rx/SingleAssignmentDisposable.h"
#include "platform/rx/Unit.h"
#include "platform/rx/Variable.h"
