// The engine's side of a routine or a tween: work with an owner, that routines can wait for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

namespace sb {

class Job : public std::enable_shared_from_this<Job> {
 public:
  virtual ~Job() = default;

  bool IsOver() const { return over; }
  virtual bool IsTween() const { return false; }
  // Ends it early on request.
  virtual void Cancel() = 0;
  // Ends it early because its owner is gone, so without calling back.
  virtual void Abandon() { Cancel(); }

  // The await_suspend of whatever waits for a job; no job is one that is over.
  static bool SuspendUntilOver(Job* job, Routine::Handle waiter);

  std::string name;
  const Object* starter = nullptr;  // Only compared: a name means something to its starter alone.

 protected:
  // Waiters on finished work go on in the same breath.
  void ResumeWaitersNow();
  // Whoever cancels is in the middle of something, so these waiters go on in the next frame.
  void ResumeWaitersLater();

  bool over = false;

 private:
  std::vector<std::shared_ptr<Task>> waiters;
};

// A routine that has been started.
class Task : public Job {
 public:
  // Null when the object that the routine is a member of is gone already.
  static std::shared_ptr<Task> Create(Routine routine);

  explicit Task(Routine::Handle frame);
  ~Task() override;

  std::shared_ptr<Task> Shared() { return std::static_pointer_cast<Task>(shared_from_this()); }
  void Resume();
  void Cancel() override;

  // The routine that this one awaits as a part of itself.
  std::weak_ptr<Task> part;

 private:
  void DestroyFrame();

  Routine::Handle frame;
  bool executing = false;
};

}  // namespace sb
